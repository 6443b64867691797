// The dialog through the keyboard alone, with real key events on the test display: the
// list at start, Space on an item, the tab order, Space and Enter on buttons, the focus
// after a message box, and closing by Escape, Alt+F4 and the title bar's close button.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/user_setting.h"
#include "tests/e2e/driver/x_display.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

class KeyboardTest : public DialogTest {
protected:
    // Presses the keys and waits for the focus to reach the control.
    bool FocusAfter(const DialogDriver& dialog, const std::string& keys, ControlId control) {
        return PressKeys(dialog.Window(), keys) &&
               WaitFor([&] { return dialog.Focus() == dialog.Control(control); });
    }
    // Presses the keys, expects one information box with the text, and closes it with
    // Enter.
    void ExpectBoxAfter(const DialogDriver& dialog, const std::string& keys,
                        const std::wstring& text) {
        ASSERT_TRUE(PressKeys(dialog.Window(), keys));
        const auto box = WaitForMessageBox(process_->Id());
        ASSERT_TRUE(box.has_value()) << "no message box after " << keys;
        EXPECT_EQ(box->text, text);
        ASSERT_TRUE(PressKeys(box->window, "Return"));
        EXPECT_TRUE(WaitFor([&] { return MessageBoxes(process_->Id()).empty(); }));
    }

    ScopedOwnTitleBars titleBars_;
};

TEST_F(KeyboardTest, ListHasTheFocusAtStartAndTheKeysWorkIt) {
    const DialogDriver dialog = StartDialog();
    EXPECT_TRUE(WaitFor([&] { return dialog.Focus() == dialog.Control(lstInstalls); }));
    EXPECT_EQ(dialog.FocusedItem(), 0);
    EXPECT_EQ(dialog.CurrentItem(), -1);
    ASSERT_TRUE(dialog.Checked(0));

    // Space toggles the focused item and makes it the current one.
    ASSERT_TRUE(PressKeys(dialog.Window(), "space"));
    EXPECT_TRUE(WaitFor([&] { return !dialog.Checked(0); })) << "Space did not toggle item 0";
    EXPECT_TRUE(WaitFor([&] { return dialog.CurrentItem() == 0; })) << "item 0 is not current";
    dialog.Sync();
    EXPECT_EQ(dialog.Text(lblHint).rfind(
                  L" Windowsでサポートされている\r\nロング形式でファイルの位置＋", 0),
              0u);
    EXPECT_TRUE(dialog.Checked(1));

    struct Move {
        const char* keys;
        int current;
        const wchar_t* hintStart;
    };
    const Move moves[] = {
        {"Down", 1, L" Windowsでサポートされている\r\nロング形式でファイルの位置を"},
        {"Down Down", 3, L" DOSでサポートされている形式で\r\nファイルの位置を"},
        {"End", 4, L" ファイルの詳細情報をクリップボードに"},
        {"Up", 3, L" DOSでサポートされている形式で\r\nファイルの位置を"}};
    for (const Move& move : moves) {
        ASSERT_TRUE(PressKeys(dialog.Window(), move.keys));
        EXPECT_TRUE(WaitFor([&] { return dialog.CurrentItem() == move.current; })) << move.keys;
        EXPECT_EQ(dialog.Text(lblHint).rfind(move.hintStart, 0), 0u) << move.keys;
    }
    ASSERT_TRUE(PressKeys(dialog.Window(), "space"));
    EXPECT_TRUE(WaitFor([&] { return !dialog.Checked(3); })) << "Space did not toggle item 3";
}

TEST_F(KeyboardTest, TabFollowsTheTabOrderAndSpaceAndEnterPressTheFocusedButton) {
    const DialogDriver dialog = StartDialog();
    ASSERT_FALSE(dialog.Enabled(comInstall1));
    // The disabled uninstall button is passed over; the frame and the labels take no focus.
    const std::pair<const char*, ControlId> stops[] = {
        {"Tab", comInstall0}, {"Tab", comExit},     {"Tab", comAllSelect},      {"Tab", comOP},
        {"Tab", lstInstalls}, {"shift+Tab", comOP}, {"shift+Tab", comAllSelect}};
    for (const auto& [keys, control] : stops) {
        EXPECT_TRUE(FocusAfter(dialog, keys, control))
            << keys << " to " << static_cast<int>(control);
    }

    dialog.SetChecked(2, false);
    ASSERT_TRUE(PressKeys(dialog.Window(), "space"));
    EXPECT_TRUE(WaitFor([&] { return dialog.Checked(2); })) << "Space did not press select-all";

    ASSERT_TRUE(FocusAfter(dialog, "shift+Tab shift+Tab", comInstall0));
    ExpectBoxAfter(dialog, "Return", kInstalled);
    EXPECT_TRUE(WaitFor([&] { return dialog.Focus() == dialog.Control(comInstall0); }))
        << "the focus did not come back after the box";
    EXPECT_TRUE(dialog.Enabled(comInstall1));

    ASSERT_TRUE(FocusAfter(dialog, "Tab", comInstall1));
    ExpectBoxAfter(dialog, "space", kUninstalled);
    EXPECT_FALSE(dialog.Enabled(comInstall1));
    EXPECT_TRUE(WaitFor([&] { return dialog.Focus() == dialog.Control(comExit); }))
        << "the focus of the disabled button did not move on";

    ASSERT_TRUE(PressKeys(dialog.Window(), "alt+F4"));
    EXPECT_TRUE(process_->WaitForExit()) << "Alt+F4 did not end the program";
}

// Escape closes an open pop-up menu or message box alone; with none open it closes the
// dialog, as the exit button does.
TEST_F(KeyboardTest, EscapeClosesThePopupOrTheBoxAloneAndThenTheDialog) {
    const DialogDriver dialog = StartDialog();
    dialog.SetCurrentItem(1);
    HWND menu = dialog.OpenDetailsMenu();
    ASSERT_NE(menu, nullptr) << "no pop-up menu came up";
    ASSERT_TRUE(PressKeys(dialog.Window(), "Escape"));
    EXPECT_TRUE(WaitFor([&] { return dialog.ShownPopupMenu() == nullptr; }))
        << "Escape did not close the pop-up menu";

    dialog.Click(comInstall0);
    const auto box = WaitForMessageBox(process_->Id());
    ASSERT_TRUE(box.has_value()) << "no message box came up";
    ASSERT_TRUE(PressKeys(box->window, "Escape"));
    EXPECT_TRUE(WaitFor([&] { return MessageBoxes(process_->Id()).empty(); }))
        << "Escape did not close the message box";
    dialog.Sync();
    ASSERT_TRUE(process_->Running()) << "Escape in the pop-up or the box closed the dialog";
    EXPECT_TRUE(IsWindowVisible(dialog.Window()));

    ASSERT_TRUE(PressKeys(dialog.Window(), "Escape"));
    EXPECT_TRUE(process_->WaitForExit()) << "Escape did not end the program";
}

// The point of the window's close button on the screen, found by asking the window.
std::optional<POINT> CloseButton(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    RECT client{};
    GetClientRect(window, &client);
    POINT clientTop{0, 0};
    ClientToScreen(window, &clientTop);
    const int y = (frame.top + clientTop.y) / 2;
    for (int x = frame.right - 1; x > frame.left; --x) {
        const LRESULT hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
        if (hit == HTCLOSE) return POINT{x - 4, y};
    }
    return std::nullopt;
}

TEST_F(KeyboardTest, TitleBarCloseButtonEndsTheProgram) {
    const DialogDriver dialog = StartDialog();
    const std::optional<POINT> close = CloseButton(dialog.Window());
    ASSERT_TRUE(close.has_value()) << "no close button in the title bar";
    ASSERT_TRUE(ClickAt(*close));
    EXPECT_TRUE(process_->WaitForExit()) << "the close button did not end the program";
}

}  // namespace
}  // namespace tolvex::e2e
