// The runs without a window: the switches' install and uninstall on the in-memory registry,
// with the dialog's checks, its walk and its keys, an exit code and one line, and no box.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "registration/command_keys.h"
#include "registration/silent_run.h"
#include "settings/add_backslash.h"
#include "tests/support/dialog_world.h"
#include "tests/support/nested_names.h"

namespace tolvex::testing {
namespace {

// A lock that is free or held by another instance, and the lines written for a reader,
// or for nobody.
struct RecordingHost final : SilentHost {
    bool TakeLock() override {
        ++lockTaken;
        return lockFree;
    }
    bool WriteLine(const std::wstring& line) override {
        lines.push_back(line);
        return readerThere;
    }

    bool lockFree = true;
    bool readerThere = true;
    int lockTaken = 0;
    std::vector<std::wstring> lines;
};

class SilentRunTest : public ::testing::Test {
protected:
    SilentExit Run(const std::vector<std::wstring>& arguments) {
        host.lines.clear();
        const std::optional<CommandSwitches> switches = ParseSwitches(arguments);
        EXPECT_TRUE(switches.has_value());
        return RunSwitches(world.services, switches.value_or(CommandSwitches{}), world.account,
                           host);
    }
    // Which of the ten command keys exist, files 1-5 then folders 1-5, as 0/1 digits.
    std::string CommandKeys() {
        std::string present;
        for (const CommandKeyPlace& place : kCommandKeys) {
            present += world.probe.Exists(kHkeyClassesRoot, place.key) ? '1' : '0';
        }
        return present;
    }
    // The type and bytes of the default value of every command key and "command" subkey.
    std::vector<std::string> StoredValues() {
        std::vector<std::string> stored;
        for (const CommandKeyPlace& place : kCommandKeys) {
            for (const wchar_t* path : {place.key, place.commandSubkey}) {
                const auto type = world.probe.Type(kHkeyClassesRoot, path);
                stored.push_back(std::to_string(type.value_or(0)) + ":" +
                                 world.probe.Bytes(kHkeyClassesRoot, path).value_or("<none>"));
            }
        }
        return stored;
    }
    void InstallAllByHand() {
        for (const CommandKeyPlace& place : kCommandKeys) {
            world.probe.Create(kHkeyClassesRoot, place.commandSubkey);
        }
    }

    DialogWorld world;
    // Must stay declared before lines, which is a reference to the vector inside it.
    RecordingHost host;
    // What the run wrote.
    std::vector<std::wstring>& lines = host.lines;
};

TEST_F(SilentRunTest, InstallWritesTheChosenCommandsForTheChosenTargetsAndRemovesTheRest) {
    world.StageProgramFiles();
    // All ten keys exist before the run, so each 0 in the expected digits shows a removal and not
    // just a key that was never written.
    InstallAllByHand();

    ASSERT_EQ(Run({L"/install", L"2", L"4", L"/folders"}), SilentExit::Done);

    // The seventh and ninth digits are commands 2 and 4 for folders.
    EXPECT_EQ(CommandKeys(), "0000001010");
    // The probe returns the stored bytes with the terminating NUL, so the expected text needs one
    // too.
    EXPECT_EQ(world.probe.Bytes(kHkeyClassesRoot, L"Folder\\shell\\Tolvex2"),
              std::string("Long folder") + '\0');
    // Builds the expected command line around the folder: a quote in front, then the file name,
    // the closing quote, the command's number and the quoted %1. A folder D:\Tools would give
    // "D:\Tools\Tolvex.Dll" 4 "%1" and a NUL.
    std::string commandLine = world.ansi->ToAnsi(AddBackslash(world.app.Folder()));
    commandLine.insert(0, 1, '"');
    commandLine.append(R"(Tolvex.Dll" 4 "%1")").push_back('\0');
    EXPECT_EQ(world.probe.Bytes(kHkeyClassesRoot, L"Folder\\shell\\Tolvex4\\command"), commandLine);
    EXPECT_EQ(host.lockTaken, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find(L"Installed commands 2 4 for folders"), 0u) << lines[0];
    EXPECT_TRUE(world.toolkit.messages.empty());
    // One notice for the whole run, however many keys it wrote or removed.
    EXPECT_EQ(world.toolkit.associationNotices, 1);
    // Every registry handle that the run opened must be closed again by its end.
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

// The same choices give the same keys, byte for byte, as ｲﾝｽﾄｰﾙ in the dialog.
TEST_F(SilentRunTest, InstallWritesTheKeysThatTheDialogWritesWithTheSameChoices) {
    world.StageProgramFiles();
    ASSERT_TRUE(world.Start());
    HeadlessCheckList& list = world.form.List();
    // Item indexes start at 0 and command numbers at 1, so items 0 and 2 are commands 1 and 3.
    for (int index = 0; index < 5; ++index) list.SetChecked(index, index == 0 || index == 2);
    list.SetItemData(0, TargetFiles);
    list.SetItemData(2, TargetFiles);
    world.form.Click(ControlId::comInstall0);
    // Taken as a copy, since the runs below change the registry. It must come before the
    // uninstall.
    const std::vector<std::string> byDialog = StoredValues();
    ASSERT_EQ(CommandKeys(), "1010000000");

    // Clears what the dialog wrote, so that the comparison cannot succeed on leftovers.
    ASSERT_EQ(Run({L"/uninstall"}), SilentExit::Done);
    ASSERT_EQ(CommandKeys(), "0000000000");
    // The numbers are given as 3 and then 1 on purpose: their order must not matter to the result.
    ASSERT_EQ(Run({L"/install", L"3", L"1", L"/files"}), SilentExit::Done);

    EXPECT_EQ(StoredValues(), byDialog);
    // Without numbers and without a target switch, all five commands are installed for both files
    // and folders.
    ASSERT_EQ(Run({L"/install"}), SilentExit::Done);
    EXPECT_EQ(CommandKeys(), "1111111111");
}

struct RefusalCase {
    // Becomes part of the test's name, so it must be unique in the list and hold no spaces or
    // punctuation.
    const char* name;
    bool programFiles;         // Tolvex.Dll and Install.ini in the folder
    const wchar_t* subfolder;  // the program runs from this folder below the world's, if any
    bool lockFree;
    std::vector<std::wstring> arguments;
    SilentExit exit;
    const wchar_t* line;  // the start of the one line written
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of
// dumping the struct's bytes. It must stay in the namespace of RefusalCase.
void PrintTo(const RefusalCase& value, std::ostream* out) { *out << value.name; }

class SilentRefusalTest : public SilentRunTest,
                          public ::testing::WithParamInterface<RefusalCase> {};

// Whatever refuses the run, the keys stay as they were, and no box shows.
TEST_P(SilentRefusalTest, ChangesNothingAndSaysWhy) {
    const RefusalCase& refusal = GetParam();
    // A subfolder takes precedence and programFiles is then not looked at. With neither, the
    // world's folder stays without the program's files.
    if (refusal.subfolder != nullptr) {
        world.StageProgramIn(refusal.subfolder);
    } else if (refusal.programFiles) {
        world.StageProgramFiles();
    }
    host.lockFree = refusal.lockFree;
    // One key is there beforehand, so that a run which removes keys before it refuses is caught as
    // well as one which writes them.
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex3\\command");
    const std::vector<std::string> before = StoredValues();

    EXPECT_EQ(Run(refusal.arguments), refusal.exit);

    EXPECT_EQ(StoredValues(), before);
    // Checks existence on its own, beside the stored values: the key made above has no value of
    // its own to compare.
    EXPECT_EQ(CommandKeys(), "0010000000");
    ASSERT_EQ(lines.size(), 1u);
    // Position 0 means that the line begins with the expected text; what follows, such as a
    // folder's path, is left open.
    EXPECT_EQ(lines[0].find(refusal.line), 0u) << lines[0];
    EXPECT_TRUE(world.toolkit.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SilentRefusalTest,
    ::testing::Values(RefusalCase{"UnknownSwitch",
                                  true,
                                  nullptr,
                                  true,
                                  {L"/quiet"},
                                  SilentExit::BadSwitch,
                                  L"Unknown switch or bad command number: \"/quiet\""},
                      RefusalCase{"BadNumber",
                                  true,
                                  nullptr,
                                  true,
                                  {L"/install", L"6"},
                                  SilentExit::BadSwitch,
                                  L"Unknown switch or bad command number: \"6\""},
                      RefusalCase{
                          "BothTargets",
                          true,
                          nullptr,
                          true,
                          {L"/install", L"/files", L"/folders"},
                          SilentExit::BadSwitch,
                          L"Switches that do not go together: \"/install /files /folders\""},
                      RefusalCase{"UsageAfterUninstall",
                                  true,
                                  nullptr,
                                  true,
                                  {L"/uninstall", L"/?"},
                                  SilentExit::BadSwitch,
                                  L"Switches that do not go together: \"/uninstall /?\""},
                      RefusalCase{"UsageBeforeUnknown",
                                  true,
                                  nullptr,
                                  true,
                                  {L"/?", L"/bogus"},
                                  SilentExit::BadSwitch,
                                  L"Unknown switch or bad command number: \"/bogus\""},
                      RefusalCase{"InstallWithoutFiles",
                                  false,
                                  nullptr,
                                  true,
                                  {L"/install"},
                                  SilentExit::CannotRun,
                                  L"Cannot install: Tolvex.Dll is not in"},
                      RefusalCase{"InstallFromPercentFolder",
                                  true,
                                  L"50%",
                                  true,
                                  {L"/install"},
                                  SilentExit::CannotRun,
                                  L"Cannot run from the folder"},
                      RefusalCase{"UninstallFromPercentFolder",
                                  true,
                                  L"%USERNAME%",
                                  true,
                                  {L"/uninstall"},
                                  SilentExit::CannotRun,
                                  L"Cannot run from the folder"},
                      RefusalCase{"InstallWhileAnotherRuns",
                                  true,
                                  nullptr,
                                  false,
                                  {L"/install", L"1"},
                                  SilentExit::CannotRun,
                                  L"Cannot run: another Install.exe runs"},
                      RefusalCase{"UninstallWhileAnotherRuns",
                                  false,
                                  nullptr,
                                  false,
                                  {L"/uninstall"},
                                  SilentExit::CannotRun,
                                  L"Cannot run: another Install.exe runs"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FolderLineCase {
    const char* name;
    // The program's folder below the world's; with a path length, names of 'd' that make
    // the whole path that long.
    std::wstring folder;
    std::size_t pathLength;
    std::wstring reason;
};

void PrintTo(const FolderLineCase& value, std::ostream* out) { *out << value.name; }

class FolderLineTest : public SilentRunTest,
                       public ::testing::WithParamInterface<FolderLineCase> {};

// Each fault of the folder has a line of its own, whole, for an install and an uninstall.
TEST_P(FolderLineTest, TheLineNamesTheFolderAndTheReasonOfItsFault) {
    const FolderLineCase& c = GetParam();
    world.StageProgramIn(
        c.pathLength == 0 ? c.folder
                          : NestedNames(c.pathLength - world.folder.ModulePath().size() - 1, L'd'));
    for (const wchar_t* action : {L"/install", L"/uninstall"}) {
        EXPECT_EQ(Run({action}), SilentExit::CannotRun) << action;
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], L"Cannot run from the folder \"" + world.app.Folder() + L"\": " +
                                c.reason + L". Nothing was changed.")
            << action;
    }
    EXPECT_TRUE(world.toolkit.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FolderLineTest,
    ::testing::Values(
        FolderLineCase{"NotInCodePage", L"caf\xE9", 0,
                       L"its path has characters that the system's code page cannot hold"},
        FolderLineCase{"TooLong", L"", 260 - 12, L"its path is too long for the ANSI calls"},
        FolderLineCase{"Percent", L"50%off", 0,
                       L"its path has a '%', which the shell would fill in in the command lines"}),
    [](const auto& info) { return std::string(info.param.name); });

// The captions are checked as the dialog checks them, before anything changes; a caption
// of a command that is not installed does not count.
TEST_F(SilentRunTest, InstallRefusesACaptionThatTheDialogRefuses) {
    // The caption of command 1 is acceptable and that of command 3 is not, so the one bad caption
    // must stop the whole run, with nothing written for command 1 either.
    world.StageProgramFiles("[Menu1]\r\nTitle=ok\r\n[Menu3]\r\nTitle=@x.dll,-1\r\n");
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex3\\command");
    const std::vector<std::string> before = StoredValues();

    EXPECT_EQ(Run({L"/install", L"1", L"3"}), SilentExit::CannotRun);

    EXPECT_EQ(StoredValues(), before);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find(L"Cannot install: the caption of command 3 begins with '@'"), 0u)
        << lines[0];
    EXPECT_TRUE(world.toolkit.messages.empty());
    // The same settings file passes once command 3 is not asked for.
    EXPECT_EQ(Run({L"/install", L"1"}), SilentExit::Done);
}

// A settings file whose encoding its bytes cannot tell: "ﾃｽ" in code page 932 is also "ý"
// in UTF-8.
TEST_F(SilentRunTest, InstallRefusesASettingsFileThatTheDialogRefuses) {
    world.StageProgramFiles("[Menu1]\r\nTitle=\xC3\xBD\r\n");
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex3\\command");
    const std::vector<std::string> before = StoredValues();

    EXPECT_EQ(Run({L"/install"}), SilentExit::CannotRun);

    EXPECT_EQ(StoredValues(), before);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              L"Cannot install: the encoding of Install.ini cannot be told from its bytes, or "
              L"some of them form no character in it. Nothing was changed; save Install.ini as "
              L"UTF-16 LE or as UTF-8 with a byte-order mark.");
    EXPECT_TRUE(world.toolkit.messages.empty());
}

TEST_F(SilentRunTest, UninstallNeedsNeitherTheCompanionNorTheSettingsFile) {
    InstallAllByHand();

    ASSERT_EQ(Run({L"/uninstall"}), SilentExit::Done);
    EXPECT_EQ(CommandKeys(), "0000000000");
    EXPECT_EQ(Run({L"/uninstall"}), SilentExit::Done) << "with nothing left to remove";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], L"Uninstalled for all users: none of the ten command keys is left.");
    EXPECT_TRUE(world.toolkit.messages.empty());
}

TEST_F(SilentRunTest, AKeyThatCannotBeRemovedFailsTheRun) {
    world.StageProgramFiles();
    world.probe.Create(kHkeyClassesRoot, L"Folder\\shell\\Tolvex4");
    // A read-only key makes its removal fail while the rest of the registry stays writable.
    world.registry.SetReadOnly(kHkeyClassesRoot, "Folder\\shell\\Tolvex4");

    // Both runs have to remove this key: the uninstall removes all ten, and the install of command
    // 1 removes those not chosen. A failed removal must therefore fail an install too.
    for (const auto& arguments :
         {std::vector<std::wstring>{L"/uninstall"}, std::vector<std::wstring>{L"/install", L"1"}}) {
        EXPECT_EQ(Run(arguments), SilentExit::KeyFailed) << arguments[0];
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].find(L"Failed: a registry key"), 0u) << lines[0];
    }
    EXPECT_TRUE(world.probe.Exists(kHkeyClassesRoot, L"Folder\\shell\\Tolvex4"));
    EXPECT_TRUE(world.toolkit.messages.empty());
}

// The usage goes to whoever reads the line; a box shows it only when nobody would.
TEST_F(SilentRunTest, UsageIsTheLineOrABoxWhenNobodyReadsIt) {
    world.StageProgramFiles();

    EXPECT_EQ(Run({L"/?"}), SilentExit::Done);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(world.toolkit.messages.empty());
    const std::wstring usage = lines[0];

    host.readerThere = false;
    EXPECT_EQ(Run({L"-?"}), SilentExit::Done);
    ASSERT_EQ(world.toolkit.messages.size(), 1u);
    EXPECT_EQ(world.toolkit.messages[0].text, usage);
    EXPECT_EQ(world.toolkit.messages[0].icon, MessageIcon::Information);
    // Every exit code with every cause of it that the README lists.
    for (const wchar_t* part :
         {L"/install [N ...] [/files | /folders]", L"/uninstall", L"\r\n0  完了\r\n",
          L"\r\n1  レジストリのキーを書き込めないか、削除できない\r\n",
          L"\r\n2  ここでは実行できない。何も変更していません\r\n", L"見つからないファイル",
          L"使えないフォルダ", L"同じユーザーの実行中の Install.exe",
          L"ロックの名前を持つほかのプログラム", L"Install.ini の書き込めない名前",
          L"文字コードを判別できない Install.ini", L"\r\n87  不明なスイッチかコマンド番号",
          L"一緒に\r\n    使えないスイッチ"}) {
        EXPECT_NE(usage.find(part), std::wstring::npos) << part;
    }
    EXPECT_EQ(CommandKeys(), "0000000000");
    EXPECT_EQ(host.lockTaken, 0);
}

}  // namespace
}  // namespace tolvex::testing
