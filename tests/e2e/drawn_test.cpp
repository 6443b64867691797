// What the dialog draws, read back from the screen at 96 and at 144 dpi: the hint in its
// frame, the details button whole in front of it, and no caption covered by a control in
// front of it. Each state's picture is also kept for the comparison with the reviewed
// reference pictures (tests/e2e/references.sh).
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/screen_image.h"
#include "tests/e2e/driver/user_setting.h"
#include "tests/e2e/driver/x_display.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

constexpr ControlId kShownControls[] = {
    lstInstalls, comInstall0, comInstall1, comExit, comAllSelect, comOP, lblHint, Label1, Frame1};

// The pictures of the states go where the reference comparison finds them.
std::wstring PictureFolder() {
    std::wstring folder = TestsDirectory() + L"\\screens";
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

class DrawnTest : public DialogTest, public ::testing::WithParamInterface<DWORD> {
protected:
    DrawnTest() : dpi_(GetParam()) {}

    RECT Rect(ControlId control) const { return ScreenRect(dialog_->Control(control)); }

    // The window (and the pop-up menu, if one is open) once its painting has settled,
    // saved as "<state>-<dpi>.bmp".
    ScreenImage Take(const std::string& state, HWND popup = nullptr) {
        dialog_->Sync();
        RECT area = ScreenRect(dialog_->Window());
        if (popup != nullptr) {
            const RECT menu = ScreenRect(popup);
            UnionRect(&area, &area, &menu);
        }
        ScreenImage previous = ScreenImage::CaptureSettled(area);
        const std::string name = state + "-" + std::to_string(GetParam()) + ".bmp";
        EXPECT_TRUE(
            previous.Save(PictureFolder() + L"\\" + std::wstring(name.begin(), name.end())));
        return previous;
    }

    // Where a control shows its caption: a button's face inside its edge, the frame's
    // strip above its contents, the whole list and label, and each line of the hint's
    // text as drawn where no control in front hides it, grown by a pixel so that a line
    // cut off at the edge of a control in front counts as covered.
    std::vector<RECT> CaptionAreas(ControlId control, const ScreenImage& shown,
                                   const std::vector<RECT>& inFront) const {
        RECT area = Rect(control);
        switch (control) {
            case lblHint: {
                std::vector<RECT> lines = shown.InkLines(area, GetSysColor(COLOR_BTNFACE), inFront);
                for (RECT& line : lines) InflateRect(&line, 1, 1);
                return lines;
            }
            case Frame1:
                area.bottom = Rect(lblHint).top;
                return {area};
            case lstInstalls:
            case Label1:
                return {area};
            default:
                InflateRect(&area, -3, -3);
                return {area};
        }
    }

    // No control's caption lies under a sibling in front of it, and each caption shows.
    void ExpectNoCaptionCovered(const ScreenImage& shown, bool hintShown) const {
        std::vector<RECT> inFront;
        for (HWND child = GetWindow(dialog_->Window(), GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            const auto control =
                std::find_if(std::begin(kShownControls), std::end(kShownControls),
                             [&](ControlId id) { return dialog_->Control(id) == child; });
            if (control == std::end(kShownControls)) continue;
            const bool captioned = *control != comAllSelect && (*control != lblHint || hintShown);
            const std::vector<RECT> captions = CaptionAreas(*control, shown, inFront);
            const std::size_t lines = *control != lblHint ? 1u : hintShown ? 3u : 0u;
            EXPECT_EQ(captions.size(), lines) << "lines of control " << static_cast<int>(*control);
            for (const RECT& caption : captions) {
                EXPECT_EQ(Empty(shown.InkBounds(caption, GetSysColor(COLOR_BTNFACE), inFront)),
                          !captioned)
                    << "caption of control " << static_cast<int>(*control);
                for (const RECT& front : inFront) {
                    EXPECT_TRUE(Empty(Intersection(caption, front)))
                        << "control " << static_cast<int>(*control) << " is covered";
                }
            }
            inFront.push_back(ScreenRect(child));
        }
    }

    // Front to back: the details button, the hint, its frame at the very back; each
    // control clips its siblings, so none paints over one in front of it.
    void ExpectFrameHintAndButtonInOrder() const {
        std::vector<HWND> order;
        for (HWND child = GetWindow(dialog_->Window(), GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            order.push_back(child);
        }
        const auto place = [&](ControlId id) {
            return std::find(order.begin(), order.end(), dialog_->Control(id)) - order.begin();
        };
        EXPECT_LT(place(comOP), place(lblHint));
        EXPECT_LT(place(lblHint), place(Frame1));
        EXPECT_EQ(place(Frame1), static_cast<long long>(order.size()) - 1);
        for (ControlId id : kShownControls) {
            EXPECT_TRUE(GetWindowLongPtrW(dialog_->Control(id), GWL_STYLE) & WS_CLIPSIBLINGS)
                << static_cast<int>(id);
        }
    }

    // The details button is drawn whole: its edge shows on all four sides.
    void ExpectDetailsButtonWhole(const ScreenImage& shown) const {
        const RECT button = Rect(comOP);
        const int middleX = (button.left + button.right) / 2;
        const int middleY = (button.top + button.bottom) / 2;
        for (const POINT& edge : {POINT{button.left, middleY}, POINT{button.right - 1, middleY},
                                  POINT{middleX, button.top}, POINT{middleX, button.bottom - 1}}) {
            const RECT pixel{edge.x, edge.y, edge.x + 1, edge.y + 1};
            EXPECT_FALSE(Empty(shown.InkBounds(pixel, GetSysColor(COLOR_BTNFACE))))
                << "no edge at " << edge.x << "," << edge.y;
        }
    }

    ScopedOwnTitleBars titleBars_;
    ScopedDpi dpi_;
    ScopedScreenPixels screenPixels_;
    std::optional<DialogDriver> dialog_;
};

TEST_P(DrawnTest, EveryStateShowsItsHintAndTheWholeDetailsButton) {
    dialog_ = StartDialog();
    const DialogDriver& dialog = *dialog_;
    ASSERT_TRUE(PointInto(dialog.Window()));
    RECT client{};
    GetClientRect(dialog.Window(), &client);
    ASSERT_EQ(client.right, MulDiv(4080, static_cast<int>(GetParam()), 1440)) << "not at the dpi";

    ExpectFrameHintAndButtonInOrder();

    const ScreenImage start = Take("start");
    ExpectNoCaptionCovered(start, false);
    ExpectDetailsButtonWhole(start);
    const RECT hint = Rect(lblHint);
    const RECT details = Rect(comOP);
    const RECT freeHint{hint.left, hint.top, details.left, hint.bottom};

    for (int item = 0; item < 5; ++item) {
        SCOPED_TRACE(item);
        dialog.SetCurrentItem(item);
        const ScreenImage shown = Take("hint" + std::to_string(item));
        const int strokes = shown.DifferingPixels(start, freeHint);
        EXPECT_GT(strokes, (freeHint.right - freeHint.left) * 2) << "the hint is not drawn";
        EXPECT_EQ(shown.DifferingPixels(start, details), 0) << "the hint changed the button";
        ExpectNoCaptionCovered(shown, true);
    }

    HWND menu = dialog.OpenDetailsMenu();
    ASSERT_NE(menu, nullptr) << "no pop-up menu came up";
    const ScreenImage popup = Take("details", menu);
    const RECT menuArea = ScreenRect(menu);
    EXPECT_GT(popup.InkBounds(menuArea, GetSysColor(COLOR_MENU)).right, menuArea.left);
    dialog.CloseDetailsMenu(menu, std::nullopt);

    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    const ScreenImage installed = Take("installed");
    EXPECT_GT(installed.DifferingPixels(start, Rect(comInstall1)), 0)
        << "the uninstall button does not look enabled";
    ExpectNoCaptionCovered(installed, true);
}

INSTANTIATE_TEST_SUITE_P(Dpi, DrawnTest, ::testing::Values(96, 144),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace tolvex::e2e
