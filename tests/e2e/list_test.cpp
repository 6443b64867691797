// The command list after start-up: the hint follows the current item, the install
// button follows the check marks.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"

namespace tolvex::e2e {
namespace {

using enum ControlId;

TEST_F(DialogTest, HintFollowsTheCurrentItem) {
    const DialogDriver dialog = StartDialog();
    dialog.SetCurrentItem(4);
    EXPECT_EQ(dialog.CurrentItem(), 4);
    EXPECT_EQ(
        dialog.Text(lblHint),
        L" ファイルの詳細情報をクリップボードに\r\nコピーします。\r\n おまけみたいなものです");
    // Going back to item 0 after item 4 shows that the hint is replaced at each change, and isn't
    // just filled once.
    dialog.SetCurrentItem(0);
    EXPECT_EQ(dialog.Text(lblHint),
              L" Windowsでサポートされている\r\nロング形式でファイルの位置＋名前を\r\n"
              L"クリップボードにコピーします。");
}

TEST_F(DialogTest, InstallButtonFollowsTheCheckMarks) {
    // One folder key makes item 1 the only checked item. Clearing it leaves nothing to install, so
    // the install button goes off, while the uninstall button stays on because the key still
    // exists. Checking any single item, here item 3, is enough to bring the install button back.
    RegisterCommand(Target::Folders, 2, L"old", L"old command");
    const DialogDriver dialog = StartDialog();
    ASSERT_TRUE(dialog.Checked(1));
    ASSERT_TRUE(dialog.Enabled(comInstall0));

    dialog.SetChecked(1, false);
    EXPECT_FALSE(dialog.Checked(1));
    EXPECT_FALSE(dialog.Enabled(comInstall0));
    EXPECT_TRUE(dialog.Enabled(comInstall1));

    dialog.SetChecked(3, true);
    EXPECT_TRUE(dialog.Enabled(comInstall0));
}

TEST_F(DialogTest, SelectAllChecksEveryItemAndExitCloses) {
    // Only item 2 starts checked, which leaves four items for select-all to change.
    RegisterCommand(Target::Files, 3, L"old", L"old command");
    const DialogDriver dialog = StartDialog();
    dialog.Click(comAllSelect);
    for (int index = 0; index < 5; ++index) EXPECT_TRUE(dialog.Checked(index)) << index;
    EXPECT_EQ(dialog.ItemData(2), 1);

    dialog.Click(comExit);
    EXPECT_TRUE(process_->WaitForExit());
}

}  // namespace
}  // namespace tolvex::e2e
