// Start-up from program folders that the ANSI calls cannot spell or reach: a stop box
// that names the cause, never the dialog of another folder's files; and a deep folder
// that they still reach.
#include <gtest/gtest.h>

#include <functional>

#include "tests/e2e/dialog_fixture.h"
#include "tests/support/nested_names.h"

namespace tolvex::e2e {
namespace {

using enum ControlId;
using testing::NestedNames;

constexpr wchar_t kNotInCodePage[] =
    L"このフォルダのパスには、この環境で扱えない文字が含まれています。インストールできません";
constexpr wchar_t kTooLong[] = L"このフォルダのパスが長すぎます。インストールできません";
constexpr wchar_t kPercent[] =
    L"このフォルダのパスには、コマンドラインに使えない文字「%」が含まれています。"
    L"インストールできません";

// The folder below the staged one that the program is moved into.
using Subfolder = std::function<std::wstring(const StagedFolder&)>;

Subfolder Named(const std::wstring& name) {
    return [name](const StagedFolder&) { return name; };
}

// A folder whose whole path has the length.
Subfolder OfLength(std::size_t length) {
    return [length](const StagedFolder& folder) {
        return NestedNames(length - folder.Path().size() - 1, L'd');
    };
}

struct RefusedCase {
    const char* name;
    Subfolder subfolder;
    std::wstring executable;
    // A folder beside the program's with a program of its own; none when empty.
    std::wstring decoy;
    const wchar_t* refusal;
};

void PrintTo(const RefusedCase& value, std::ostream* out) { *out << value.name; }

class RefusedFolderTest : public DialogTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFolderTest, StopBoxNamesTheCauseAndNothingIsRegistered) {
    const RefusedCase& c = GetParam();
    if (!c.decoy.empty()) folder_.StageCopyIn(c.decoy);
    folder_.Rename(L"Install.exe", c.executable);
    folder_.MoveInto(c.subfolder(folder_));
    ASSERT_TRUE(folder_.Exists(L"Tolvex.Dll"));
    InstallProcess& process = Start(c.executable);

    ExpectStopBoxEndsStartUp(process, c.refusal + (L"\r\n" + folder_.Path()));
    for (int command = 1; command <= 5; ++command) {
        EXPECT_FALSE(KeyExists(CommandKey(Target::Files, command))) << command;
        EXPECT_FALSE(KeyExists(CommandKey(Target::Folders, command))) << command;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RefusedFolderTest,
    ::testing::Values(
        // Code page 932 has no "é"; a conversion with best fit names "cafe" instead.
        RefusedCase{"AccentedLetterBesideItsLookAlike", Named(L"caf\xE9"), L"Install.exe", L"cafe",
                    kNotInCodePage},
        RefusedCase{"Hangul", Named(L"\xD55C\xAD6D\xC5B4"), L"Install.exe", L"", kNotInCodePage},
        RefusedCase{"Emoji", Named(L"\x7D75\x6587\x5B57\xD83D\xDE00"), L"Install.exe", L"",
                    kNotInCodePage},
        // The shell would fill in "%off", "%USERNAME%" and "%1" in the program's path.
        RefusedCase{"PercentInTheName", Named(L"50%off"), L"Install.exe", L"50off", kPercent},
        RefusedCase{"EnvironmentVariable", Named(L"%USERNAME%x"), L"Install.exe", L"", kPercent},
        RefusedCase{"Placeholder", Named(L"x%1y"), L"Install.exe", L"", kPercent},
        RefusedCase{"PercentInAnUpperFolder", Named(L"a%\\b"), L"Install.exe", L"", kPercent},
        // The executable's own path fits, the companion's does not.
        RefusedCase{"ShortExecutableInADeepFolder", OfLength(250), L"a.exe", L"", kTooLong}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, AFolderPathOf200CharactersInstallsACommandThatStartsTheCompanion) {
    folder_.MoveInto(OfLength(200)(folder_));
    ASSERT_EQ(folder_.Path().size(), 200u);
    const DialogDriver dialog = StartDialog();
    ASSERT_EQ(dialog.ItemText(1), kStagedCaptions[1]);
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);

    const auto commandLine = DefaultValue(CommandKey(Target::Folders, 2) + L"\\command");
    ASSERT_TRUE(commandLine.has_value());
    EXPECT_EQ(*commandLine, CommandLineOf(folder_.Path(), 2));
    const std::wstring clicked = L"C:\\深い フォルダ";
    ASSERT_TRUE(RunForClickedPath(*commandLine, clicked)) << GetLastError();
    EXPECT_EQ(folder_.Read(L"Tolvex.args"), "2\n" + ToUtf8(clicked) + "\n");
}

}  // namespace
}  // namespace tolvex::e2e
