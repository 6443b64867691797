// Start-up of the dialog: the list as the registry and the settings file make it, the
// buttons, and the missing required files.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"

namespace tolvex::e2e {
namespace {

using enum ControlId;

TEST_F(DialogTest, NothingRegisteredChecksAllCommandsForBothTargets) {
    const DialogDriver dialog = StartDialog();
    ASSERT_EQ(dialog.ItemCount(), 5);
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(dialog.ItemText(index), kStagedCaptions[index]) << index;
        EXPECT_TRUE(dialog.Checked(index)) << index;
        // 3 is both targets together: 1 stands for files and 2 for folders, as the single-key
        // cases below show.
        EXPECT_EQ(dialog.ItemData(index), 3) << index;
    }
    // This button is enabled only in the tests where a command key exists before the start.
    EXPECT_FALSE(dialog.Enabled(comInstall1));
    EXPECT_TRUE(dialog.Enabled(comInstall0));
    EXPECT_TRUE(dialog.Enabled(comExit));
    EXPECT_EQ(dialog.CurrentItem(), -1);
    // The hint starts as a single space, not as an empty text.
    EXPECT_EQ(dialog.Text(lblHint), L" ");
    EXPECT_TRUE(MessageBoxes(process_->Id()).empty());
}

// One set of keys present before the start, and the five rows it should lead to. A row with a key
// is checked and holds the sum of its targets, 1 for files and 2 for folders. A row without one is
// unchecked and holds 3.
struct RegisteredCase {
    const char* name;
    std::vector<std::pair<Target, int>> keys;
    std::int32_t expectedData[5];
    bool expectedChecked[5];
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const RegisteredCase& value, std::ostream* out) { *out << value.name; }

class RegisteredCommandsTest : public DialogTest,
                               public ::testing::WithParamInterface<RegisteredCase> {};

TEST_P(RegisteredCommandsTest, ListShowsTheInstalledTargets) {
    // The keys have to exist before the dialog starts, because the list is made from the registry
    // at start-up.
    for (const auto& [target, command] : GetParam().keys) {
        RegisterCommand(target, command, L"old", L"old command");
    }
    const DialogDriver dialog = StartDialog();
    ASSERT_EQ(dialog.ItemCount(), 5);
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(dialog.Checked(index), GetParam().expectedChecked[index]) << index;
        EXPECT_EQ(dialog.ItemData(index), GetParam().expectedData[index]) << index;
    }
    EXPECT_TRUE(dialog.Enabled(comInstall1));
    EXPECT_TRUE(dialog.Enabled(comInstall0));
}

// In the last case the files key of command 1 gives row 0 the value 1, and the folders key of
// command 4 gives row 3 the value 2. The other rows stay unchecked at 3. The lambda turns the
// names into test name suffixes, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, RegisteredCommandsTest,
    ::testing::Values(RegisteredCase{"FolderKeyOfCommand2",
                                     {{Target::Folders, 2}},
                                     {3, 2, 3, 3, 3},
                                     {false, true, false, false, false}},
                      RegisteredCase{"BothKeysOfCommand5",
                                     {{Target::Files, 5}, {Target::Folders, 5}},
                                     {3, 3, 3, 3, 3},
                                     {false, false, false, false, true}},
                      RegisteredCase{"FileKeyOfCommand1AndFolderKeyOfCommand4",
                                     {{Target::Files, 1}, {Target::Folders, 4}},
                                     {1, 3, 3, 2, 3},
                                     {true, false, false, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// The files to take away and the one name that the box should show. With both files gone, the
// companion is the one named.
struct MissingFileCase {
    const char* name;
    std::vector<std::wstring> removed;
    std::wstring named;
    // Folders made in place of removed files.
    std::vector<std::wstring> folders = {};
};

void PrintTo(const MissingFileCase& value, std::ostream* out) { *out << value.name; }

class MissingFileTest : public DialogTest, public ::testing::WithParamInterface<MissingFileCase> {};

TEST_P(MissingFileTest, OneStopBoxNamesTheFirstMissingFileAndNoDialogShows) {
    // Removal comes first, since a folder can take a file's name only once that file is gone.
    for (const std::wstring& name : GetParam().removed) folder_.Remove(name);
    for (const std::wstring& name : GetParam().folders) folder_.MakeFolder(name);
    // A key that start-up would find if it probed the registry.
    RegisterCommand(Target::Files, 1, L"old", L"old command");
    InstallProcess& process = Start();

    ExpectStopBoxEndsStartUp(
        process, L"次のファイルが存在しません。インストールに必要です\r\n" + GetParam().named);
    // The refused start must leave the registry as it was, so the key written above still exists.
    EXPECT_TRUE(KeyExists(CommandKey(Target::Files, 1)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, MissingFileTest,
    ::testing::Values(MissingFileCase{"Companion", {L"Tolvex.Dll"}, L"Tolvex.Dll"},
                      MissingFileCase{"Settings", {L"Install.ini"}, L"Install.ini"},
                      MissingFileCase{"Both", {L"Tolvex.Dll", L"Install.ini"}, L"Tolvex.Dll"},
                      // A folder is no program that a command line could start.
                      MissingFileCase{
                          "CompanionIsAFolder", {L"Tolvex.Dll"}, L"Tolvex.Dll", {L"Tolvex.Dll"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, CaptionsComeOnlyFromSectionsWithTitle) {
    // Only Menu3 has the exact key. Name, an empty section and title2 do not count as a title, so
    // the other four rows stay in the list with empty captions.
    folder_.Write(L"Install.ini",
                  ToUtf16LeFile(L"[Menu1]\r\nName=x\r\n[Menu2]\r\n[Menu3]\r\nTitle=三番目の項目\r\n"
                                L"[Menu4]\r\ntitle2=y\r\n"));
    const DialogDriver dialog = StartDialog();
    ASSERT_EQ(dialog.ItemCount(), 5);
    const std::wstring expected[] = {L"", L"", L"三番目の項目", L"", L""};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(dialog.ItemText(index), expected[index]) << index;
    }
}

TEST_F(DialogTest, CaptionsComeFromTheSettingsFileOfTheExecutablesOwnName) {
    folder_.Rename(L"Install.exe", L"Setup.exe");
    folder_.Write(L"Setup.ini", ToUtf16LeFile(L"[Menu2]\r\nTitle=別名の設定\r\n"));
    const DialogDriver dialog = StartDialog(L"Setup.exe");
    ASSERT_EQ(dialog.ItemCount(), 5);
    // Install.ini with the staged captions still lies in the folder, so an empty first row shows
    // that it was not read for captions.
    EXPECT_EQ(dialog.ItemText(0), L"");
    EXPECT_EQ(dialog.ItemText(1), L"別名の設定");

    // Setup.ini remains, yet the box names Install.ini: the required file keeps its fixed name
    // even when the executable is renamed.
    folder_.Remove(L"Install.ini");
    // The running process has to go first, because a start beside an open dialog ends without a
    // box.
    process_.reset();
    const auto box = WaitForMessageBox(Start(L"Setup.exe").Id());
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, L"次のファイルが存在しません。インストールに必要です\r\nInstall.ini");
}

// One dialog at a time: a second start shows the running dialog and ends without a box
// or a window of its own.
TEST_F(DialogTest, SecondStartBringsTheRunningDialogToTheFrontAndEnds) {
    const DialogDriver dialog = StartDialog();
    // A window of the test itself takes the foreground first. Otherwise the dialog could already
    // be in front, and the check after the second start would prove nothing.
    HWND other = CreateWindowExW(0, L"STATIC", L"in front", WS_POPUP | WS_VISIBLE, 0, 0, 80, 40,
                                 nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(other);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == other; }));

    // Made directly and not through Start, so that process_ keeps the first process for the checks
    // below.
    InstallProcess second(folder_.FilePath(L"Install.exe"));
    EXPECT_TRUE(second.WaitForExit()) << "the second start did not end";
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == dialog.Window(); }))
        << "the running dialog did not come to the front";
    EXPECT_TRUE(process_->Running());
    EXPECT_TRUE(MessageBoxes(process_->Id()).empty());
    DestroyWindow(other);
}

// A start that ends in a stop box holds nothing that keeps another start from showing its
// dialog, while the box is still open.
TEST_F(DialogTest, SecondStartFromAGoodFolderWhileAFirstShowsAStopBoxOpensItsDialog) {
    folder_.Remove(L"Tolvex.Dll");
    InstallProcess& first = Start();
    const auto box = WaitForMessageBox(first.Id());
    ASSERT_TRUE(box.has_value()) << "the first start showed no stop box";

    const StagedFolder good;
    // Declared after its folder, so it is destroyed before the folder is.
    const InstallProcess second(good.FilePath(L"Install.exe"));
    EXPECT_NE(second.WaitForDialog(), nullptr) << "the second start opened no dialog";
    EXPECT_TRUE(first.Running());
    // Exactly one box is still open in the first process, so both starts were alive at the same
    // time.
    EXPECT_EQ(MessageBoxes(first.Id()).size(), 1u);

    // Closing the box ends only the first process; the dialog of the second one has to survive it.
    PressOk(box->window);
    EXPECT_TRUE(first.WaitForExit());
    EXPECT_TRUE(second.Running());
}

}  // namespace
}  // namespace tolvex::e2e
