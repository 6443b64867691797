// A long walk under the user's impatience, with real pointer and key events: a second
// click on ｲﾝｽﾄｰﾙ, Escape, Alt+F4 and another program's close while the walk yields to
// message processing start no second walk and close nothing; the walk ends with its
// one box, and the dialog closes only when asked after it.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/wait.h"
#include "tests/e2e/driver/x_display.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// The walk deletes about 25,000 keys a second under Wine, and the clicks and keys below take
// half a second to send: enough fillers for a walk of seconds, which outlasts them.
constexpr int kFillerCount = 30000;
// A walk of seconds on an idle machine takes several times that on a busy one.
constexpr std::chrono::milliseconds kLongWalk{60000};
constexpr std::chrono::milliseconds kClickTaken{2000};

// Subkeys under the key, each listed and deleted by the walk; the listing yields after
// every 50 of them.
void CreateFillers(const std::wstring& path, int count) {
    for (int i = 0; i < count; ++i) {
        const std::wstring filler = path + L"\\filler" + std::to_wstring(i);
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, filler.c_str(), 0, nullptr,
                                  REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
}

int SubkeyCount(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return -1;
    }
    DWORD count = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr);
    RegCloseKey(key);
    return static_cast<int>(count);
}

POINT CenterOf(HWND control) {
    RECT bounds{};
    GetWindowRect(control, &bounds);
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

class WalkInputTest : public DialogTest {};

TEST_F(WalkInputTest, SecondClickEscapeAltF4AndCloseDuringTheWalkAreDropped) {
    // All ten keys there, so that all five commands start checked for both targets.
    for (int command = 1; command <= 5; ++command) {
        for (const Target target : {Target::Files, Target::Folders}) {
            RegisterCommand(target, command, L"old", L"old");
        }
    }
    const std::wstring firstKey = CommandKey(Target::Files, 1);
    CreateFillers(firstKey, kFillerCount);
    ASSERT_EQ(SubkeyCount(firstKey), kFillerCount + 1);
    const DialogDriver dialog = StartDialog();
    ASSERT_NE(dialog.Window(), nullptr);
    const POINT install = CenterOf(dialog.Control(comInstall0));
    const std::string at = std::to_string(install.x) + " " + std::to_string(install.y);

    ASSERT_TRUE(RunOnDisplay("xdotool mousemove " + at +
                             " sleep 0.1 click 1 sleep 0.15 click 1 sleep 0.05 key Escape "
                             "sleep 0.05 key alt+F4"));
    // Once the click is taken the window takes nothing, during the walk nor under its box; a
    // busy machine may take a moment to hand the click over.
    EXPECT_TRUE(WaitFor([&] { return !IsWindowEnabled(dialog.Window()); }, kClickTaken))
        << "the dialog took input during the walk";
    // A close asked for by another program, as a task manager's "close window" does.
    PostMessageW(dialog.Window(), WM_CLOSE, 0, 0);

    const auto box = WaitForMessageBox(process_->Id(), kLongWalk);
    ASSERT_TRUE(box.has_value()) << "the walk ended with no box";
    EXPECT_EQ(box->text, kInstalled);
    EXPECT_EQ(MessageBoxes(process_->Id()).size(), 1u);
    EXPECT_TRUE(IsWindow(dialog.Window())) << "the dialog closed before its box";
    // The box takes the keyboard; the focus then goes back to the clicked button.
    ASSERT_TRUE(PressKeys(box->window, "Return"));
    ASSERT_TRUE(WaitFor([&] { return MessageBoxes(process_->Id()).empty(); }));
    dialog.Sync();
    EXPECT_TRUE(process_->Running()) << "a close during the walk was carried out after it";
    EXPECT_TRUE(MessageBoxes(process_->Id()).empty()) << "a second walk ran after the first";
    EXPECT_TRUE(WaitFor([&] { return dialog.Focus() == dialog.Control(comInstall0); }))
        << "the focus did not come back to the button";
    EXPECT_EQ(GetForegroundWindow(), dialog.Window()) << "the box left another window in front";

    EXPECT_EQ(SubkeyCount(firstKey), 1) << "the walk left fillers behind";
    ExpectTheTenKeys(folder_.Path());

    ASSERT_TRUE(PressKeys(dialog.Window(), "Escape"));
    EXPECT_TRUE(process_->WaitForExit()) << "Escape after the walk did not end the program";
}

}  // namespace
}  // namespace tolvex::e2e
