// The details button and its pop-up menu of targets.
#include <gtest/gtest.h>

#include "tests/support/dialog_world.h"

namespace tolvex::testing {
namespace {

class TargetOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.StageProgramFiles();
        // A failed fatal assertion in SetUp keeps the test's body from running on a dialog that
        // did not start.
        ASSERT_TRUE(world.Start());
    }
    DialogWorld world;
};

// The targets are a bit mask: 1 for files, 2 for folders, 3 for both. The field uncheck tells
// whether the click also takes away the item's check mark.
struct OutcomeCase {
    std::int32_t before;
    std::optional<ControlId> choice;
    std::int32_t after;
    bool uncheck;
};

TEST_F(TargetOptionsTest, OneClickChangesTheCurrentItemAsTheMenuSays) {
    // A choice flips its bit: 1 with folders gives 3, and 3 with files gives 2. Where the flip
    // would leave no target, as 1 with files does, the item goes back to 3 and loses its check
    // mark instead. Closing the menu without a choice changes nothing.
    const std::vector<OutcomeCase> cases = {
        {1, ControlId::m_File, 3, true},  {1, ControlId::m_Fol, 3, false},
        {2, ControlId::m_File, 3, false}, {2, ControlId::m_Fol, 3, true},
        {3, ControlId::m_File, 2, false}, {3, ControlId::m_Fol, 1, false},
        {1, std::nullopt, 1, false},      {2, std::nullopt, 2, false},
        {3, std::nullopt, 3, false},
    };
    HeadlessCheckList& list = world.form.List();
    list.SelectItem(2);
    for (const OutcomeCase& c : cases) {
        for (const bool checked : {true, false}) {
            // Both values are set afresh in each round, because the click before may have changed
            // them.
            list.SetChecked(2, checked);
            list.SetItemData(2, c.before);
            // The answer has to be queued before the click, which opens the menu and acts on the
            // choice in one go.
            world.form.ChooseAtNextPopup(c.choice);

            world.form.Click(ControlId::comOP);

            SCOPED_TRACE(::testing::Message() << c.before << " checked " << checked);
            EXPECT_EQ(list.ItemData(2), c.after);
            EXPECT_EQ(list.Checked(2), checked && !c.uncheck);
            const HeadlessForm::Popup& popup = world.form.Popups().back();
            // The menu's check marks show the targets as they were before the choice, so they are
            // compared with c.before.
            EXPECT_EQ(popup.fileChecked, (c.before & 1) != 0);
            EXPECT_EQ(popup.folderChecked, (c.before & 2) != 0);
        }
    }
}

TEST_F(TargetOptionsTest, MenuPopsUpBelowTheDetailsButton) {
    world.form.List().SelectItem(0);
    // No choice is made; only the place where the menu opens matters here.
    world.form.ChooseAtNextPopup(std::nullopt);

    world.form.Click(ControlId::comOP);

    ASSERT_EQ(world.form.Popups().size(), 1u);
    EXPECT_EQ(world.form.Popups()[0].menu, ControlId::m);
    EXPECT_EQ(world.form.Popups()[0].leftTwips, 2760);
    EXPECT_EQ(world.form.Popups()[0].topTwips, 2580 + 375);
}

TEST_F(TargetOptionsTest, UncheckingTheOnlyCheckedItemDisablesInstall) {
    HeadlessCheckList& list = world.form.List();
    // Leaves item 0 as the only checked one, so that its unchecking empties the selection.
    for (int index = 1; index < 5; ++index) list.SetChecked(index, false);
    list.SelectItem(0);
    list.SetItemData(0, 1);
    world.form.ChooseAtNextPopup(ControlId::m_File);

    world.form.Click(ControlId::comOP);

    EXPECT_FALSE(list.Checked(0));
    // The targets are back at both although the item is unchecked, so checking it again starts
    // from files and folders.
    EXPECT_EQ(list.ItemData(0), 3);
    EXPECT_FALSE(world.form.Enabled(ControlId::comInstall0));
}

TEST_F(TargetOptionsTest, ChosenTargetsAreWhatInstallWrites) {
    HeadlessCheckList& list = world.form.List();
    for (int index = 1; index < 5; ++index) list.SetChecked(index, false);
    list.SelectItem(0);
    // Takes files away from item 0, which leaves folders alone. Install must then write the Folder
    // key and not the one under *.
    world.form.ChooseAtNextPopup(ControlId::m_File);
    world.form.Click(ControlId::comOP);

    world.form.Click(ControlId::comInstall0);

    EXPECT_FALSE(world.probe.Exists(kHkeyClassesRoot, L"*\\shell\\Tolvex1"));
    EXPECT_TRUE(world.probe.Exists(kHkeyClassesRoot, L"Folder\\shell\\Tolvex1\\command"));
}

TEST_F(TargetOptionsTest, WithoutACurrentItemNothingHappens) {
    // No item has been selected since the start. The queued choice would change the list if the
    // menu opened all the same.
    const std::wstring before = world.ListState();
    world.form.ChooseAtNextPopup(ControlId::m_File);

    world.form.Click(ControlId::comOP);

    EXPECT_TRUE(world.form.Popups().empty());
    EXPECT_EQ(world.ListState(), before);
}

TEST_F(TargetOptionsTest, AMenuEntryClickTogglesItsCheckMark) {
    world.form.SetMenuChecked(ControlId::m_Fol, false);
    // Calls the handler directly instead of going through a pop-up, so only the entry's own mark
    // is tested: from off to on, and back at the second click.
    world.fmain.OnClick(ControlId::m_Fol);
    EXPECT_TRUE(world.form.MenuChecked(ControlId::m_Fol));
    world.fmain.OnClick(ControlId::m_Fol);
    EXPECT_FALSE(world.form.MenuChecked(ControlId::m_Fol));
}

}  // namespace
}  // namespace tolvex::testing
