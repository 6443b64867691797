// Start-up of the set-up dialog: required files, captions, installed state, buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/dialog_world.h"
#include "tests/support/folder_refusal.h"
#include "tests/support/nested_names.h"

namespace tolvex::testing {
namespace {

// Keys that exist before start-up, and the dialog state that must follow from them.
struct InstalledCase {
    const char* name;
    std::vector<std::wstring> keys;
    // One "checked:targets" pair for each of the five commands. Targets are 1 for the key under
    // "*", 2 for the key under "Folder" and 3 for both, so "1:2" is a checked command for folders
    // alone.
    std::wstring listState;
    bool uninstallEnabled;
};

class InstalledStateTest : public ::testing::TestWithParam<InstalledCase> {};

TEST_P(InstalledStateTest, ChecksInstalledCommandsWithTheirTargets) {
    DialogWorld world;
    world.StageProgramFiles();
    // On Windows, HKEY_CLASSES_ROOT is a merged view that includes the machine's Software\Classes,
    // which is where start-up looks for these keys.
    for (const std::wstring& key : GetParam().keys) world.probe.Create(kHkeyClassesRoot, key);

    ASSERT_TRUE(world.Start());

    EXPECT_EQ(world.ListState(), GetParam().listState);
    EXPECT_EQ(world.form.Enabled(ControlId::comInstall1), GetParam().uninstallEnabled);
    // Holds in every case of the table, because at least one command is checked in each expected
    // list.
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall0));
    EXPECT_TRUE(world.toolkit.messages.empty());
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

// With no command key present, all five commands are proposed for both targets. One key is enough
// to change that: only the installed commands are checked then, and the rest keep 3 as their
// targets. "TOLVEX1" counts because registry names ignore case, whereas a sixth number, a missing
// number or a key outside "shell" does not count.
INSTANTIATE_TEST_SUITE_P(
    Startup, InstalledStateTest,
    ::testing::Values(
        InstalledCase{"NothingInstalled", {}, L"1:3 1:3 1:3 1:3 1:3", false},
        InstalledCase{
            "FolderKeyOfCommand2", {L"Folder\\shell\\Tolvex2"}, L"0:3 1:2 0:3 0:3 0:3", true},
        InstalledCase{"BothKeysOfCommand5",
                      {L"*\\shell\\Tolvex5", L"Folder\\shell\\Tolvex5"},
                      L"0:3 0:3 0:3 0:3 1:3",
                      true},
        InstalledCase{"FileKeyOfCommand1", {L"*\\shell\\TOLVEX1"}, L"1:1 0:3 0:3 0:3 0:3", true},
        InstalledCase{"OtherKeysAreNoCommands",
                      {L"*\\shell\\Tolvex6", L"*\\shell\\Tolvex", L"Folder\\Tolvex1"},
                      L"1:3 1:3 1:3 1:3 1:3",
                      false}),
    [](const auto& info) { return info.param.name; });

// A key that is there but may only be read is installed: uninstalling is offered, and
// reports its failure.
TEST(Startup, ReadOnlyCommandKeyCountsAsInstalled) {
    DialogWorld world;
    world.StageProgramFiles();
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex3");
    world.registry.SetReadOnly(kHkeyClassesRoot, "*\\shell\\Tolvex3");

    ASSERT_TRUE(world.Start());

    // If the probe asked for write access, it would miss this key, and the list would read as for
    // nothing installed, 1:3 five times.
    EXPECT_EQ(world.ListState(), L"0:3 0:3 1:1 0:3 0:3");
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall1));
}

struct UnknownCase {
    const char* name;
    std::string refused;  // the key whose open fails, below HKEY_LOCAL_MACHINE
    std::wstring listState;
};

void PrintTo(const UnknownCase& value, std::ostream* out) { *out << value.name; }

class UnknownKeysTest : public ::testing::TestWithParam<UnknownCase> {};

// A level that cannot be opened hides whether the keys below it are there: their
// commands are not shown installed, unless they are under the other branch, and
// uninstalling is offered, so that the user meets its failure box.
TEST_P(UnknownKeysTest, AreNotShownInstalledButMayBeUninstalled) {
    DialogWorld world;
    world.StageProgramFiles();
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex3");
    world.probe.Create(kHkeyClassesRoot, L"Folder\\shell\\Tolvex2");
    const std::string refused = GetParam().refused;
    world.registry.SetFaultHook([&](const RegistryCall& call) {
        const bool hit = call.op == RegistryOp::OpenChild && call.path == refused;
        return hit ? kErrorAccessDenied : kErrorSuccess;
    });

    ASSERT_TRUE(world.Start());
    world.registry.SetFaultHook(nullptr);

    EXPECT_EQ(world.ListState(), GetParam().listState);
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall1));
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, UnknownKeysTest,
    ::testing::Values(
        UnknownCase{"FilesShell", "HKEY_LOCAL_MACHINE\\Software\\Classes\\*\\shell",
                    L"0:3 1:2 0:3 0:3 0:3"},
        UnknownCase{"Folder", "HKEY_LOCAL_MACHINE\\Software\\Classes\\Folder",
                    L"0:3 0:3 1:1 0:3 0:3"},
        UnknownCase{"Classes", "HKEY_LOCAL_MACHINE\\Software\\Classes", L"0:3 0:3 0:3 0:3 0:3"},
        UnknownCase{"CommandKey", "HKEY_LOCAL_MACHINE\\Software\\Classes\\Folder\\shell\\Tolvex4",
                    L"0:3 1:2 1:1 0:3 0:3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Start-up finds the keys where the walk works, one level at a time from
// HKEY_LOCAL_MACHINE\Software\Classes by their UTF-16 names: never by a path, never
// through the code page.
TEST(Startup, ProbesOneLevelAtATimeUnderTheMachinesClasses) {
    DialogWorld world;
    world.StageProgramFiles();
    world.probe.Create(kHkeyLocalMachine, L"Software\\Classes\\Folder\\shell\\Tolvex4");
    std::vector<std::string> byPath;
    std::vector<std::string> opened;
    // The hook only records. Returning kErrorSuccess injects no fault, so the calls take their
    // normal course.
    world.registry.SetFaultHook([&](const RegistryCall& call) {
        if (call.op == RegistryOp::OpenKey || call.op == RegistryOp::OpenKeyAsItself) {
            // Other keys may be opened by path; only a command key reached that way breaks the
            // rule.
            if (call.path.find("Tolvex") != std::string::npos) byPath.push_back(call.path);
        }
        if (call.op == RegistryOp::OpenChild) opened.push_back(call.path);
        return kErrorSuccess;
    });

    ASSERT_TRUE(world.Start());
    // The hook refers to two local vectors that are destroyed before the world, so it must not
    // outlive this test. Clearing it here also keeps the later checks out of the record.
    world.registry.SetFaultHook(nullptr);

    EXPECT_EQ(world.ListState(), L"0:3 0:3 0:3 1:2 0:3");
    // Compared with an empty list instead of calling empty(), so that a failure prints the
    // offending paths.
    EXPECT_EQ(byPath, std::vector<std::string>());
    // An open of "Software" by itself shows that the walk starts at the root and does not jump
    // straight to the classes.
    EXPECT_NE(std::find(opened.begin(), opened.end(), "HKEY_LOCAL_MACHINE\\Software"),
              opened.end());
    EXPECT_NE(std::find(opened.begin(), opened.end(),
                        "HKEY_LOCAL_MACHINE\\Software\\Classes\\Folder\\shell\\Tolvex4"),
              opened.end());
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

// One stop box with the text, and the dialog closed before its list was filled, its
// help file set or any key probed.
void ExpectStoppedWith(DialogWorld& world, const std::wstring& text, std::uint64_t callsBefore) {
    // A fatal assertion leaves just this function, not the calling test. It is needed here because
    // the next line indexes the first message.
    ASSERT_EQ(world.toolkit.messages.size(), 1u);
    const ShownMessage& box = world.toolkit.messages[0];
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.title, L"Install");
    EXPECT_TRUE(world.form.Closed());
    EXPECT_EQ(world.form.List().ItemCount(), 0);
    // The callers read callsBefore right before Start, so an equal count means that start-up
    // itself made no registry call.
    EXPECT_EQ(world.registry.CallCount(), callsBefore) << "no key may be probed";
    EXPECT_TRUE(world.app.helpFile.empty());
    EXPECT_TRUE(world.form.FontOf(ControlId::comExit).changes.empty()) << "no font chosen";
}

// What stands at a required file's name.
enum class Entry { Nothing, File, Folder };

// What stands at the two required names, and which of them the box must report.
struct MissingFileCase {
    const char* name;
    Entry companion;
    Entry settings;
    std::wstring missing;
};

// Entry::Nothing matches neither condition and leaves the name free; the bytes matter for a file
// alone.
void Put(const TempFolder& folder, const std::wstring& name, Entry entry,
         const std::string& bytes) {
    if (entry == Entry::File) folder.WriteFile(name, bytes);
    if (entry == Entry::Folder) folder.MakeFolder(name);
}

void PrintTo(const MissingFileCase& value, std::ostream* out) { *out << value.name; }

class MissingFileTest : public ::testing::TestWithParam<MissingFileCase> {};

TEST_P(MissingFileTest, NamesTheFirstMissingFileAndCloses) {
    DialogWorld world;
    Put(world.folder, L"Tolvex.Dll", GetParam().companion, "MZ");
    Put(world.folder, L"Install.ini", GetParam().settings, FiveCaptionsIni());
    // An installed command gives start-up something to find, so stopping early is not mistaken for
    // an empty registry.
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex1");
    const std::uint64_t callsBefore = world.registry.CallCount();

    EXPECT_FALSE(world.Start());

    ExpectStoppedWith(
        world, L"次のファイルが存在しません。インストールに必要です\r\n" + GetParam().missing,
        callsBefore);
}

// When both files are missing the box names the companion, so that one is checked first and the
// check ends at the first failure.
INSTANTIATE_TEST_SUITE_P(
    Startup, MissingFileTest,
    ::testing::Values(
        MissingFileCase{"Both", Entry::Nothing, Entry::Nothing, L"Tolvex.Dll"},
        MissingFileCase{"Companion", Entry::Nothing, Entry::File, L"Tolvex.Dll"},
        MissingFileCase{"Settings", Entry::File, Entry::Nothing, L"Install.ini"},
        // A folder of the name is no file: the command line could not start it.
        MissingFileCase{"CompanionIsAFolder", Entry::Folder, Entry::File, L"Tolvex.Dll"},
        MissingFileCase{"SettingsIsAFolder", Entry::File, Entry::Folder, L"Install.ini"}),
    [](const auto& info) { return info.param.name; });

// U+1F600: two UTF-16 halves on Windows, one element where wchar_t holds code points.
std::wstring Grinning() {
    // 0x1F600 - 0x10000 is 0xF600. Its upper ten bits, 0x3D, give 0xD83D and its lower ten bits,
    // 0x200, give 0xDE00.
    if constexpr (sizeof(wchar_t) == 2) return L"\xD83D\xDE00";
    return std::wstring(1, static_cast<wchar_t>(0x1F600));
}

using Refusal = FolderRefusal;
// Pointers, so that a case can hold nullptr for a folder that is accepted.
const Refusal* const kNotInCodePage = &kNotInCodePageBox;
const Refusal* const kTooLong = &kTooLongBox;
const Refusal* const kPercent = &kPercentBox;

struct FolderCase {
    const char* name;
    // The program's folder below the world's: the name, or with a path length, the
    // character repeated to make the whole path that long.
    std::wstring folder;
    // In characters, counted over the whole path of the program's folder; 0 means that the folder
    // member is the name itself.
    std::size_t pathLength;
    // The settings file is named after this, so a long name can push its path over the limit even
    // in a short folder.
    std::wstring exeBaseName;
    // The error box; none when the dialog comes up.
    const Refusal* refusal;
};

FolderCase Named(const char* name, const std::wstring& folder, const Refusal* refusal) {
    return {name, folder, 0, L"Install", refusal};
}

// Keeps the fill character as a one-character folder name, which RelativeFolder reads back as
// folder[0].
FolderCase OfLength(const char* name, std::size_t pathLength, wchar_t fill,
                    const std::wstring& exeBaseName, const Refusal* refusal) {
    return {name, std::wstring(1, fill), pathLength, exeBaseName, refusal};
}

// Takes off the temporary folder's own length and one backslash. With a base of 40 characters, a
// wanted length of 247 leaves 247 - 40 - 1 = 206 characters of nested names. The base must be
// shorter than the wanted length by more than one, since the subtraction is unsigned and would
// wrap.
std::wstring RelativeFolder(const FolderCase& c, const TempFolder& base) {
    if (c.pathLength == 0) return c.folder;
    return NestedNames(c.pathLength - base.ModulePath().size() - 1, c.folder[0]);
}

void PrintTo(const FolderCase& value, std::ostream* out) { *out << value.name; }

class ProgramFolderTest : public ::testing::TestWithParam<FolderCase> {};

// The longest path start-up names is the folder, a backslash and "Install.ini", or the
// settings file named after the executable: within 259 characters and the NUL.
TEST_P(ProgramFolderTest, StartsOnlyWhereTheAnsiCallsReachTheFiles) {
    const FolderCase& c = GetParam();
    DialogWorld world;
    // The look-alike that a best-fit conversion would name instead of "café".
    world.StageProgramIn(L"cafe");
    const std::wstring folder = world.StageProgramIn(RelativeFolder(c, world.folder));
    world.app.exeBaseName = c.exeBaseName;
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex1");
    const std::uint64_t callsBefore = world.registry.CallCount();

    const bool shown = world.Start();

    if (c.refusal == nullptr) {
        EXPECT_TRUE(shown);
        EXPECT_TRUE(world.toolkit.messages.empty()) << world.LastMessage();
        // The key planted for command 1 shows up as 1:1, which proves that an accepted folder lets
        // start-up go on to the registry.
        EXPECT_EQ(world.ListState(), L"1:1 0:3 0:3 0:3 0:3");
        return;
    }
    EXPECT_FALSE(shown);
    ASSERT_EQ(world.toolkit.messages.size(), 1u);
    ExpectFolderRefusal(world.toolkit.messages[0].text, *c.refusal, folder);
    // The wording was checked against the refusal just before. Passing the box's own text makes
    // the text comparison here trivially true, and the call serves for the rest: icon, title,
    // closed dialog, empty list and untouched registry.
    ExpectStoppedWith(world, world.toolkit.messages[0].text, callsBefore);
}

// A backslash and "Install.ini" take 12 characters, so a folder of 247 reaches exactly 259 and one
// of 248 reaches 260, one too many. The look-alikes are accepted because code page 932 maps to
// U+FF5E and U+FF0D, not to the wave dash U+301C and the minus sign U+2212. U+8868 ends in the
// byte 0x5C there, the code of a backslash, so a search for separators byte by byte would split
// that name.
INSTANTIATE_TEST_SUITE_P(
    Startup, ProgramFolderTest,
    ::testing::Values(
        Named("AccentedLetter", L"caf\xE9", kNotInCodePage),
        Named("Hangul", L"\xD55C\xAE00", kNotInCodePage),
        Named("Emoji", L"a" + Grinning(), kNotInCodePage),
        Named("WaveDash", L"1\x301C", kNotInCodePage),
        Named("MinusSign", L"\x2212", kNotInCodePage),
        Named("CodePageLookAlikes", L"\xFF5E\xFF0D\x8868", nullptr),
        // The shell fills in "%1", "%*" and "%NAME%" anywhere in a command line.
        Named("PercentInTheMiddle", L"50%off", kPercent),
        Named("EnvironmentVariable", L"%USERNAME%x", kPercent),
        Named("Placeholder", L"x%1y", kPercent), Named("PercentAtTheEnd", L"off%", kPercent),
        Named("PercentInAnUpperFolder", L"a%b\\inner", kPercent),
        // The full-width percent sign is two other bytes in the code page.
        Named("FullWidthPercent", L"50\xFF05off", nullptr),
        OfLength("LongestThatFits", 259 - 12, L'd', L"Install", nullptr),
        OfLength("OneCharacterTooLong", 260 - 12, L'd', L"Install", kTooLong),
        // Characters count, not bytes: these take two bytes each in the code page.
        OfLength("DoubleByteLongestThatFits", 259 - 12, L'\x8868', L"Install", nullptr),
        // The settings file follows the executable's name: 200 + 1 + 55 + ".ini".
        OfLength("SettingsFileOfALongExecutableName", 200, L'd', std::wstring(55, L'x'), kTooLong)),
    [](const auto& info) { return info.param.name; });

TEST(Startup, CaptionsComeFromTheSettingsFileOfTheExecutable) {
    DialogWorld world;
    // Section and key are matched whatever their case, and the blanks around the key and the value
    // are dropped. [Menu4] exists but has no Title, so its caption is as empty as those of the
    // absent sections.
    world.StageProgramFiles("[menu3]\r\n title = Copy path \r\n[Menu4]\r\nName=x\r\n");

    ASSERT_TRUE(world.Start());

    const HeadlessCheckList& list = world.form.List();
    ASSERT_EQ(list.ItemCount(), 5);
    const std::vector<std::wstring> expected = {L"", L"", L"Copy path", L"", L""};
    for (int index = 0; index < 5; ++index) EXPECT_EQ(list.ItemText(index), expected[index]);
    EXPECT_EQ(world.app.helpFile, world.folder.ModulePath() + L"\\Tolvex.hlp");
    // Unlike ModulePath, AppDir ends in a backslash, so a file name can be appended directly.
    EXPECT_EQ(world.fmain.AppDir(), world.folder.ModulePath() + L"\\");
}

TEST(Startup, AnotherExecutableNameReadsItsOwnSettingsFile) {
    DialogWorld world;
    world.StageProgramFiles();
    world.folder.WriteFile(L"Setup.ini", "[Menu1]\r\nTitle=Own\r\n");
    world.app.exeBaseName = L"Setup";

    ASSERT_TRUE(world.Start());

    EXPECT_EQ(world.form.List().ItemText(0), L"Own");
    // Setup.ini holds [Menu1] alone, so an empty second caption shows that nothing is filled in
    // from another settings file.
    EXPECT_EQ(world.form.List().ItemText(1), L"");
}

TEST(Startup, JapaneseCaptionsAreReadInTheAnsiCodePage) {
    DialogWorld world;
    // The bytes come from the world's own codec, so decoding them with the same code page must
    // give back the exact caption.
    world.StageProgramFiles("[Menu1]\r\nTitle=" + world.ansi->ToAnsi(L"ロング名をコピー") + "\r\n");

    ASSERT_TRUE(world.Start());

    EXPECT_EQ(world.form.List().ItemText(0), L"ロング名をコピー");
}

TEST(ListHandling, InstallButtonFollowsTheCheckMarks) {
    DialogWorld world;
    world.StageProgramFiles();
    // With command 2 installed, the list starts with a single check mark, at index 1. Clearing
    // that one leaves nothing to install.
    world.probe.Create(kHkeyClassesRoot, L"Folder\\shell\\Tolvex2");
    ASSERT_TRUE(world.Start());
    HeadlessCheckList& list = world.form.List();

    list.SetChecked(1, false);
    EXPECT_FALSE(world.form.Enabled(ControlId::comInstall0));
    // Any checked command will do; it need not be the installed one that was cleared.
    list.SetChecked(3, true);
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall0));
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall1)) << "uninstall is set at start-up only";
}

TEST(ListHandling, HintFollowsTheCurrentItem) {
    DialogWorld world;
    world.StageProgramFiles();
    ASSERT_TRUE(world.Start());
    // Until an item is selected the label holds a single blank, not an empty text.
    EXPECT_EQ(world.form.Text(ControlId::lblHint), L" ");

    world.form.List().SelectItem(4);
    EXPECT_EQ(
        world.form.Text(ControlId::lblHint),
        L" ファイルの詳細情報をクリップボードに\r\nコピーします。\r\n おまけみたいなものです");

    // Going back to the first item shows that a hint replaces the one before it instead of
    // sticking or adding up.
    world.form.List().SelectItem(0);
    EXPECT_EQ(world.form.Text(ControlId::lblHint),
              L" Windowsでサポートされている\r\nロング形式でファイルの位置＋名前を\r\n"
              L"クリップボードにコピーします。");
}

TEST(ListHandling, SelectAllChecksEveryItem) {
    DialogWorld world;
    world.StageProgramFiles();
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex4");
    ASSERT_TRUE(world.Start());
    // Index 3 holds the sole check mark after start-up, so clearing it disables the install
    // button, and the click below has to bring the button back.
    world.form.List().SetChecked(3, false);
    ASSERT_FALSE(world.form.Enabled(ControlId::comInstall0));

    world.form.Click(ControlId::comAllSelect);

    // Selecting all sets check marks and leaves the targets alone: command 4 stays at 1, files
    // only, as start-up found it.
    EXPECT_EQ(world.ListState(), L"1:3 1:3 1:3 1:1 1:3");
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall0));
}

TEST(ListHandling, ExitClosesTheDialog) {
    DialogWorld world;
    world.StageProgramFiles();
    ASSERT_TRUE(world.Start());

    world.form.Click(ControlId::comExit);

    EXPECT_TRUE(world.form.Closed());
    // Leaving asks for no confirmation and reports nothing.
    EXPECT_TRUE(world.toolkit.messages.empty());
}

}  // namespace
}  // namespace tolvex::testing
