// Install.exe with switches, as a deployment tool or an administrator at a prompt runs it:
// no window, an exit code, one line on its standard output, and the keys that the dialog
// writes; from the staged folder and from one with '&' in its name.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "registration/command_keys.h"
#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/file_bytes.h"
#include "tests/e2e/driver/own_console.h"
#include "tests/e2e/driver/registry_link.h"
#include "tests/e2e/driver/staged_folder.h"
#include "tests/e2e/driver/switch_run.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// A console code page that holds "é" but no Japanese: the bytes tell it from code page 932
// and from UTF-8.
constexpr UINT kWesternCodePage = 1252;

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
    for (const wchar_t* refused : {L"/quiet", L"/install 6", L"/? /bogus"}) {
        ExpectRun(refused, 87, L"Unknown switch or bad command number");
        EXPECT_EQ(PresentKeys(), "1111111111") << refused;
    }
    for (const wchar_t* mixed : {L"/install /files /folders", L"/uninstall /?", L"/? /install"}) {
        ExpectRun(mixed, 87, L"Switches that do not go together: \"" + std::wstring(mixed) + L"\"");
        EXPECT_EQ(PresentKeys(), "1111111111") << mixed;
    }

    ExpectRun(L"/uninstall", 0,
              L"Uninstalled for all users: none of the ten command keys is left.");
    EXPECT_EQ(PresentKeys(), "0000000000");
    ExpectRun(L"/Uninstall", 0,
              L"Uninstalled for all users: none of the ten command keys is left.");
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

    ExpectRun(L"/install", 2, L"Cannot run: another Install.exe runs");
    ExpectRun(L"/uninstall", 2, L"Cannot run: another Install.exe runs");
    EXPECT_EQ(PresentKeys(), "0000000000");
    EXPECT_TRUE(process_->Running());
    EXPECT_EQ(dialog.ItemCount(), 5);
}

// Another program that takes the lock's name first, as an object of another kind, keeps
// every run from changing anything: the switches end with 2 and the dialog with a stop box.
// Wine has no private namespaces: the program takes the name in the session's namespace.
TEST_F(SwitchesTest, ANameThatAnotherProgramHoldsStopsTheSwitchesAndTheDialog) {
    ASSERT_EQ(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "CreatePrivateNamespaceW"), nullptr)
        << "the system has private namespaces: the name below is not the program's";
    const ScopedHandle squatter(CreateEventW(nullptr, TRUE, FALSE, L"Local\\Tolvex.Install"));
    ASSERT_TRUE(squatter);

    ExpectRun(L"/install 3", 2, L"Cannot run: another Install.exe runs");
    ExpectRun(L"/uninstall", 2, L"Cannot run: another Install.exe runs");
    EXPECT_EQ(PresentKeys(), "0000000000");

    InstallProcess& dialog = Start();
    const auto box = WaitForMessageBox(dialog.Id());
    ASSERT_TRUE(box.has_value()) << "no stop box came up";
    EXPECT_EQ(box->text,
              L"Install.exe が一つだけ動くように使う名前を、\r\n"
              L"別の Install.exe か、ほかのプログラムが\r\n"
              L"すでに使っています。起動できません。\r\n\r\n"
              L"実行中の Install.exe を終了してから、\r\n"
              L"もう一度起動してください。");
    EXPECT_EQ(box->icon, BoxIcon::Error);
    EXPECT_FALSE(IsWindowVisible(dialog.DialogWindow()));
    PressOk(box->window);
    EXPECT_TRUE(dialog.WaitForExit());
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

// Started as the Explorer or a shortcut starts it, with no console and no standard
// handles, "/?" shows its box.
TEST_F(SwitchesTest, UsageShowsInABoxAndEndsWithZero) {
    const UsageBoxRun usage(folder_.FilePath(L"Install.exe"));
    ASSERT_TRUE(usage.box.has_value()) << "no box came up";
    EXPECT_EQ(usage.box->title, L"Install");
    EXPECT_EQ(usage.box->icon, BoxIcon::Information);
    EXPECT_NE(usage.box->text.find(L"/install [N ...] [/files | /folders]"), std::wstring::npos);
    PressOk(usage.box->window);
    ASSERT_TRUE(usage.program.WaitForEnd(10000));
    EXPECT_EQ(usage.program.ExitCode(), 0u);
}

// From a prompt or a script, "/?" writes the usage as text and ends: no box waits.
TEST_F(SwitchesTest, UsageIsTextForAScriptAndForAPrompt) {
    constexpr wchar_t kUsageLine[] = L"/uninstall: すべてのコマンドを削除します。";
    const SwitchRunResult piped = Run(L"/?");
    EXPECT_EQ(piped.exitCode, 0u);
    EXPECT_NE(piped.output.find(kUsageLine), std::wstring::npos) << piped.output;

    const OwnConsole console(kWesternCodePage);
    const SwitchRunResult prompt =
        RunWithSwitches(folder_.FilePath(L"Install.exe"), L"-?", SwitchOutput::Console);
    EXPECT_EQ(prompt.exitCode, 0u);
    EXPECT_NE(console.Cells().find(kUsageLine), std::wstring::npos);
}

// Where the line goes and how it is encoded, for a line that names the folder.
struct EncodingCase {
    const char* name;
    bool legacyProgram;    // the copy that runs in code page 932, as before Windows 10 1903
    UINT consoleCodePage;  // this process's console's output code page; 0: no console
    SwitchOutput output;
    UINT encoding;  // of the bytes in the pipe; 0: UTF-16 into the console
};

void PrintTo(const EncodingCase& value, std::ostream* out) { *out << value.name; }

class LineEncodingTest : public SwitchesTest, public ::testing::WithParamInterface<EncodingCase> {
protected:
    // A folder with a letter of code page 1252 and one that only UTF-8 and UTF-16 hold.
    LineEncodingTest() : SwitchesTest(L" caf\xE9 \x7D75") {}
};

TEST_P(LineEncodingTest, ReachesItsReaderInTheReadersEncoding) {
    const EncodingCase& encoding = GetParam();
    if (encoding.legacyProgram) {
        folder_.Write(L"Install.exe",
                      ReadBytes(TestsDirectory() + L"\\" TOLVEX_LEGACY_INSTALL_EXE));
    }
    // Either line names the folder: the copy in code page 932 refuses it, the other misses
    // its companion.
    folder_.Remove(L"Tolvex.Dll");
    const std::wstring named = L"\"" + folder_.Path() + L"\"";
    std::optional<OwnConsole> console;
    if (encoding.consoleCodePage != 0) console.emplace(encoding.consoleCodePage);

    const SwitchRunResult result =
        RunWithSwitches(folder_.FilePath(L"Install.exe"), L"/install", encoding.output);

    EXPECT_EQ(result.exitCode, 2u);
    if (encoding.encoding == 0) {
        EXPECT_TRUE(result.bytes.empty());
        EXPECT_NE(console->Cells().find(named), std::wstring::npos) << console->Cells();
    } else {
        EXPECT_NE(result.bytes.find(Encode(encoding.encoding, named)), std::string::npos)
            << result.bytes;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, LineEncodingTest,
    ::testing::Values(
        EncodingCase{"PipeWithoutConsole", false, 0, SwitchOutput::Pipe, CP_UTF8},
        EncodingCase{"LegacyPipeWithoutConsole", true, 0, SwitchOutput::Pipe, CP_UTF8},
        EncodingCase{"PipeOfAPrompt", false, kWesternCodePage, SwitchOutput::Pipe,
                     kWesternCodePage},
        EncodingCase{"Prompt", false, kWesternCodePage, SwitchOutput::Console, 0},
        EncodingCase{"PromptsHandle", false, kWesternCodePage, SwitchOutput::ConsoleHandle, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvex::e2e
