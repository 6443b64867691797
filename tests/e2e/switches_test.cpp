// Install.exe with switches, as a deployment tool or an administrator at a prompt runs it:
// no window, an exit code, one line on its standard output, and the keys that the dialog
// writes; from the staged folder and from one with '&' in its name.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/command_keys.h"
#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/registry_link.h"
#include "tests/e2e/driver/switch_run.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// Which of the ten command keys exist, files 1-5 then folders 1-5, as 0/1 digits.
std::string PresentKeys() {
    std::string present;
    for (const CommandKeyPlace& place : kCommandKeys) present += KeyExists(place.key) ? '1' : '0';
    return present;
}

class SwitchesTest : public DialogTest {
protected:
    explicit SwitchesTest(const std::wstring& suffix = L"") : DialogTest(suffix) {}

    SwitchRunResult Run(const std::wstring& switches) {
        return RunWithSwitches(folder_.FilePath(L"Install.exe"), switches);
    }
    void ExpectRun(const std::wstring& switches, DWORD exitCode, const std::wstring& lineStart) {
        SCOPED_TRACE(switches);
        const SwitchRunResult result = Run(switches);
        EXPECT_EQ(result.exitCode, exitCode) << result.output;
        EXPECT_EQ(result.output.find(lineStart), 0u) << result.output;
        EXPECT_EQ(result.output.find(L"\r\n"), result.output.size() - 2) << "one line";
    }
    void ExpectKeysOf(Target target, int command) {
        const std::wstring key = CommandKey(target, command);
        EXPECT_EQ(DefaultValue(key), kStagedCaptions[command - 1]) << key;
        EXPECT_EQ(DefaultValue(key + L"\\command"), CommandLineOf(folder_.Path(), command)) << key;
    }
};

struct FolderCase {
    const char* name;
    const wchar_t* suffix;
};

void PrintTo(const FolderCase& value, std::ostream* out) { *out << value.name; }

class SwitchesFromFolderTest : public SwitchesTest,
                               public ::testing::WithParamInterface<FolderCase> {
protected:
    SwitchesFromFolderTest() : SwitchesTest(GetParam().suffix) {}
};

TEST_P(SwitchesFromFolderTest, InstallAndUninstallAnswerWithTheirExitCodes) {
    ExpectRun(L"/install 2 4 /folders", 0, L"Installed commands 2 4 for folders");
    EXPECT_EQ(PresentKeys(), "0000001010");
    ExpectKeysOf(Target::Folders, 2);
    ExpectKeysOf(Target::Folders, 4);
    EXPECT_FALSE(KeyExists(CommandKey(Target::Files, 2)));

    ExpectRun(L"-INSTALL", 0, L"Installed commands 1 2 3 4 5 for files and folders");
    for (int command = 1; command <= 5; ++command) {
        ExpectKeysOf(Target::Files, command);
        ExpectKeysOf(Target::Folders, command);
    }
    for (const wchar_t* refused : {L"/quiet", L"/install 6", L"/install /files /folders"}) {
        ExpectRun(refused, 87, L"Unknown switch or bad command number");
        EXPECT_EQ(PresentKeys(), "1111111111") << refused;
    }

    ExpectRun(L"/uninstall", 0, L"Uninstalled: none of the ten command keys is left.");
    EXPECT_EQ(PresentKeys(), "0000000000");
    ExpectRun(L"/Uninstall", 0, L"Uninstalled: none of the ten command keys is left.");
}

INSTANTIATE_TEST_SUITE_P(Folders, SwitchesFromFolderTest,
                         ::testing::Values(FolderCase{"Staged", L""},
                                           FolderCase{"Ampersand", L" R&D"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An administrator can take the commands off with the unpacked package alone.
TEST_F(SwitchesTest, UninstallNeedsNeitherTheCompanionNorTheSettingsFile) {
    ExpectRun(L"/install", 0, L"Installed");
    folder_.Remove(L"Tolvex.Dll");
    folder_.Remove(L"Install.ini");

    ExpectRun(L"/install 1", 2, L"Cannot install: Tolvex.Dll is not in");
    EXPECT_EQ(PresentKeys(), "1111111111");
    ExpectRun(L"/uninstall", 0, L"Uninstalled");
    EXPECT_EQ(PresentKeys(), "0000000000");
}

class PercentFolderTest : public SwitchesTest {
protected:
    PercentFolderTest() : SwitchesTest(L" 100%") {}
};

TEST_F(PercentFolderTest, InstallIsRefused) {
    ExpectRun(L"/install", 2, L"Cannot run from the folder");
    EXPECT_EQ(PresentKeys(), "0000000000");
}

// A DACL that denies everyone everything: the walk cannot open that key before its first
// change, so it changes nothing, and the other nine keys stay too.
TEST_F(SwitchesTest, UninstallOfAKeyThatNobodyMayOpenFails) {
    ExpectRun(L"/install", 0, L"Installed");
    const CommandKeyPlace& locked = CommandKeyOf(TargetFolders, 3);
    DenyEveryone(locked.commandSubkey);
    DenyEveryone(locked.key);

    ExpectRun(L"/uninstall", 1, L"Failed: a registry key");

    AllowEveryone(locked.key);
    AllowEveryone(locked.commandSubkey);
    EXPECT_EQ(PresentKeys(), "1111111111");
}

TEST_F(SwitchesTest, ARunningDialogKeepsTheKeysAsTheyAre) {
    const DialogDriver dialog = StartDialog();

    ExpectRun(L"/install", 2, L"Cannot run: Install.exe runs already");
    ExpectRun(L"/uninstall", 2, L"Cannot run: Install.exe runs already");
    EXPECT_EQ(PresentKeys(), "0000000000");
    EXPECT_TRUE(process_->Running());
    EXPECT_EQ(dialog.ItemCount(), 5);
}

// The dialog, started after the switches, finds their choices and writes them again: the
// same keys, byte for byte; and the other way round for all five commands.
TEST_F(SwitchesTest, InstallWritesTheKeysThatTheDialogWritesWithTheSameChoices) {
    ExpectRun(L"/install 2 4 /folders", 0, L"Installed");
    const std::vector<std::wstring> bySwitches = CommandKeyRecords();
    {
        const DialogDriver dialog = StartDialog();
        ASSERT_EQ(dialog.ItemCount(), 5);
        for (int index = 0; index < 5; ++index) {
            EXPECT_EQ(dialog.Checked(index), index == 1 || index == 3) << index;
        }
        ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
        EXPECT_EQ(CommandKeyRecords(), bySwitches);
    }
    process_.reset();
    RemoveAllCommandKeys();
    {
        const DialogDriver dialog = StartDialog();
        ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    }
    process_.reset();
    const std::vector<std::wstring> byDialog = CommandKeyRecords();
    ASSERT_EQ(PresentKeys(), "1111111111");
    RemoveAllCommandKeys();

    ExpectRun(L"/install", 0, L"Installed");
    EXPECT_EQ(CommandKeyRecords(), byDialog);
}

TEST_F(SwitchesTest, UsageShowsInABoxAndEndsWithZero) {
    std::wstring commandLine = L"\"" + folder_.FilePath(L"Install.exe") + L"\" /?";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &started));
    const ScopedHandle thread(started.hThread);
    const ScopedHandle process(started.hProcess);
    const auto box = WaitForMessageBox(started.dwProcessId);
    if (!box) TerminateProcess(process.Get(), 1);
    ASSERT_TRUE(box.has_value()) << "no box came up";
    EXPECT_EQ(box->title, L"Install");
    EXPECT_EQ(box->icon, BoxIcon::Information);
    EXPECT_NE(box->text.find(L"/install [N ...] [/files | /folders]"), std::wstring::npos);
    PressOk(box->window);
    ASSERT_EQ(WaitForSingleObject(process.Get(), 10000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.Get(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
}  // namespace tolvex::e2e
