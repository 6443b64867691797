// The line of the dialog's scope as a person sees it, at 96 and 144 dpi, for all users and
// for one: inside the window below the seed's controls, covering none of them and covered
// by none, each line of its text drawn whole; for one user the button for all users beside
// it. The pictures are kept with the other states' for the reference comparison.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/screen_image.h"
#include "tests/e2e/driver/user_setting.h"
#include "tests/e2e/driver/x_display.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

struct ScopeCase {
    const char* name;
    const wchar_t* arguments;
    bool machineCommands;  // all five registered for all users beforehand: the widest line
    std::size_t lines;     // of the scope's line
    bool allUsersButton;
    DWORD dpi;
};

void PrintTo(const ScopeCase& value, std::ostream* out) { *out << value.name; }

class ScopeLineTest : public DialogTest, public ::testing::WithParamInterface<ScopeCase> {
protected:
    ScopeLineTest() : dpi_(GetParam().dpi) {}

    RECT Rect(ControlId control) const { return ScreenRect(dialog_->Control(control)); }

    // The window once its painting has settled, saved as "scope-<name>.bmp".
    ScreenImage Take() {
        dialog_->Sync();
        ScreenImage previous = ScreenImage::CaptureSettled(ScreenRect(dialog_->Window()));
        std::wstring folder = TestsDirectory() + L"\\screens";
        CreateDirectoryW(folder.c_str(), nullptr);
        const std::string name = std::string("scope-") + GetParam().name + ".bmp";
        EXPECT_TRUE(previous.Save(folder + L"\\" + std::wstring(name.begin(), name.end())));
        return previous;
    }

    ScopedOwnTitleBars titleBars_;
    ScopedDpi dpi_;
    ScopedScreenPixels screenPixels_;
    std::optional<DialogDriver> dialog_;
};

TEST_P(ScopeLineTest, ShowsWholeBelowTheOtherControlsAndCoversNone) {
    for (int command = 1; GetParam().machineCommands && command <= 5; ++command) {
        RegisterCommand(Target::Files, command, kStagedCaptions[command - 1],
                        CommandLineOf(folder_.Path(), command));
    }
    dialog_ = StartDialog(L"Install.exe", GetParam().arguments);
    ASSERT_TRUE(PointInto(dialog_->Window()));
    const ScreenImage shown = Take();

    RECT client{};
    GetClientRect(dialog_->Window(), &client);
    MapWindowPoints(dialog_->Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    std::vector<ControlId> added = {lblScope};
    if (GetParam().allUsersButton) added.push_back(comAllUsers);
    EXPECT_EQ(dialog_->Control(comAllUsers) != nullptr, GetParam().allUsersButton);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const ControlId control : added) {
        SCOPED_TRACE(static_cast<int>(control));
        ASSERT_TRUE(IsWindowVisible(dialog_->Control(control)));
        const RECT rect = Rect(control);
        RECT inside{};
        IntersectRect(&inside, &rect, &client);
        EXPECT_TRUE(EqualRect(&inside, &rect)) << "cut off by the window's edge";
        EXPECT_FALSE(Empty(shown.InkBounds(rect, face))) << "nothing drawn";
        for (HWND child = GetWindow(dialog_->Window(), GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (child == dialog_->Control(control) || !IsWindowVisible(child)) continue;
            EXPECT_TRUE(Empty(Intersection(rect, ScreenRect(child))))
                << "overlaps control " << GetDlgCtrlID(child);
        }
    }
    // Each line of text ends before the label's right edge and has room below: none is cut.
    const RECT line = Rect(lblScope);
    const std::vector<RECT> lines = shown.InkLines(line, face);
    EXPECT_EQ(lines.size(), GetParam().lines);
    for (const RECT& ink : lines) {
        EXPECT_LT(ink.right, line.right);
        EXPECT_LT(ink.bottom, line.bottom);
    }
    EXPECT_GT(line.top, Rect(Frame1).bottom - 1) << "not below the hint's frame";
    // The controls of the seed stay where the layout puts them.
    RECT list = Rect(lstInstalls);
    MapWindowPoints(nullptr, dialog_->Window(), reinterpret_cast<POINT*>(&list), 2);
    EXPECT_EQ(list.top, MulDiv(480, static_cast<int>(GetParam().dpi), 1440));
}

INSTANTIATE_TEST_SUITE_P(
    Scopes, ScopeLineTest,
    ::testing::Values(ScopeCase{"all-96", L"", false, 2, false, 96},
                      ScopeCase{"all-144", L"", false, 2, false, 144},
                      ScopeCase{"user-96", L"/currentuser", false, 1, true, 96},
                      ScopeCase{"user-machine-96", L"/currentuser", true, 3, true, 96},
                      ScopeCase{"user-machine-144", L"/currentuser", true, 3, true, 144}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& letter : name) letter = letter == '-' ? '_' : letter;
        return name;
    });

}  // namespace
}  // namespace tolvex::e2e
