// The command list under a real pointer: a click on an item's check box or on its text
// makes that item the current one, so that the hint and the details button follow it.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/screen_image.h"
#include "tests/e2e/driver/user_setting.h"
#include "tests/e2e/driver/x_display.h"

namespace tolvex::e2e {
namespace {

using enum ControlId;

class PointerTest : public DialogTest {
protected:
    ScopedOwnTitleBars titleBars_;
};

POINT Middle(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST_F(PointerTest, ClickOnACheckBoxOrATextMakesItsItemCurrent) {
    RegisterCommand(Target::Files, 3, L"old", L"old command");
    const DialogDriver dialog = StartDialog();
    ASSERT_EQ(dialog.CurrentItem(), -1);
    ASSERT_TRUE(dialog.Checked(2));
    ASSERT_EQ(dialog.ItemData(2), 1);

    const std::optional<POINT> box = dialog.CheckBoxPoint(2);
    ASSERT_TRUE(box.has_value()) << "item 2 shows no check box";
    ASSERT_TRUE(ClickAt(*box));
    EXPECT_TRUE(WaitFor([&] { return !dialog.Checked(2); })) << "the click did not uncheck it";
    EXPECT_TRUE(WaitFor([&] { return dialog.CurrentItem() == 2; })) << "item 2 is not current";
    dialog.Sync();
    EXPECT_EQ(dialog.Text(lblHint).rfind(L" DOSでサポートされている形式で\r\nファイルの位置＋", 0),
              0u);
    EXPECT_FALSE(dialog.Enabled(comInstall0)) << "the install button did not follow";

    // The details button sets the targets of that command: files, and now folders too.
    ASSERT_TRUE(ClickAt(Middle(ScreenRect(dialog.Control(comOP)))));
    HWND menu = WaitFor([&] { return dialog.ShownPopupMenu(); });
    ASSERT_NE(menu, nullptr) << "the details button opened no pop-up";
    dialog.CloseDetailsMenu(menu, m_Fol);
    EXPECT_EQ(dialog.ItemData(2), 3);

    const std::optional<POINT> text = dialog.TextPoint(4);
    ASSERT_TRUE(text.has_value()) << "item 4 shows no text";
    ASSERT_TRUE(ClickAt(*text));
    EXPECT_TRUE(WaitFor([&] { return dialog.CurrentItem() == 4; })) << "item 4 is not current";
    EXPECT_FALSE(dialog.Checked(4)) << "a click on the text toggled the check box";
    EXPECT_FALSE(dialog.Checked(2));
}

}  // namespace
}  // namespace tolvex::e2e
