// The details button: the pop-up menu sets the targets of the current command, and
// installing writes only those.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"

namespace tolvex::e2e {
namespace {

using enum ControlId;

struct DetailsCase {
    const char* name;
    std::vector<std::pair<Target, int>> registered;  // the command keys before the start
    std::optional<ControlId> chosen;
    // The value 1 stands for files and 2 for folders, so 3 means both.
    std::int32_t dataAfter;
    bool checkedAfter;
};

// gtest finds this by argument-dependent lookup and prints the case's name in messages instead of
// its raw bytes.
void PrintTo(const DetailsCase& value, std::ostream* out) { *out << value.name; }

class DetailsMenuTest : public DialogTest, public ::testing::WithParamInterface<DetailsCase> {};

TEST_P(DetailsMenuTest, ChoiceTogglesTheTargetOfTheCurrentItem) {
    // The keys must exist before StartDialog, since the dialog takes its checks and targets from
    // them at start-up.
    for (const auto& [target, command] : GetParam().registered) {
        RegisterCommand(target, command, L"old", L"old");
    }
    const DialogDriver dialog = StartDialog();
    // Items count from 0 and commands from 1: item 2 is command 3.
    dialog.SetCurrentItem(2);
    const bool othersChecked = dialog.Checked(0);

    ASSERT_TRUE(dialog.ChooseFromDetailsMenu(GetParam().chosen)) << "no pop-up menu came up";
    EXPECT_EQ(dialog.ItemData(2), GetParam().dataAfter);
    EXPECT_EQ(dialog.Checked(2), GetParam().checkedAfter);
    EXPECT_EQ(dialog.Checked(0), othersChecked);
    // One checked item is enough to enable the button; when the choice takes away the last check,
    // it must be disabled.
    EXPECT_EQ(dialog.Enabled(comInstall0), othersChecked || GetParam().checkedAfter);
}

// A choice flips one bit: both (3) without files (1) leaves folders (2). Where a checked item
// would be left with 0, as with files alone and then m_File, it is unchecked and its data goes
// back to 3. An unchecked item flips its bit but stays unchecked, and a dismissed menu changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Choices, DetailsMenuTest,
    ::testing::Values(
        DetailsCase{"OnlyCheckedFilesThenFiles", {{Target::Files, 3}}, m_File, 3, false},
        DetailsCase{"FilesThenFolders", {{Target::Files, 3}}, m_Fol, 3, true},
        DetailsCase{
            "FoldersThenFolders", {{Target::Folders, 3}, {Target::Files, 1}}, m_Fol, 3, false},
        DetailsCase{"BothThenFiles", {{Target::Files, 3}, {Target::Folders, 3}}, m_File, 2, true},
        DetailsCase{"BothThenFolders", {{Target::Files, 3}, {Target::Folders, 3}}, m_Fol, 1, true},
        DetailsCase{"UncheckedThenFiles", {{Target::Files, 1}}, m_File, 2, false},
        DetailsCase{"Dismissed", {{Target::Folders, 3}}, std::nullopt, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, InstallWritesOnlyTheTargetsChosenInTheMenu) {
    RegisterCommand(Target::Files, 3, L"old", L"old");
    RegisterCommand(Target::Folders, 3, L"old", L"old");
    const DialogDriver dialog = StartDialog();
    dialog.SetCurrentItem(2);
    ASSERT_TRUE(dialog.ChooseFromDetailsMenu(m_File));
    ASSERT_EQ(dialog.ItemData(2), 2);
    ASSERT_TRUE(dialog.Checked(2));

    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    // Installing also deletes the old key of a target that was switched off, not just skips
    // writing it.
    EXPECT_FALSE(KeyExists(CommandKey(Target::Files, 3)));
    EXPECT_EQ(DefaultValue(CommandKey(Target::Folders, 3)), kStagedCaptions[2]);
    EXPECT_EQ(DefaultValue(CommandKey(Target::Folders, 3) + L"\\command"),
              CommandLineOf(folder_.Path(), 3));
    for (const int other : {1, 2, 4, 5}) {
        EXPECT_FALSE(KeyExists(CommandKey(Target::Files, other))) << other;
        EXPECT_FALSE(KeyExists(CommandKey(Target::Folders, other))) << other;
    }
}

}  // namespace
}  // namespace tolvex::e2e
