// Start-up from program folders that the ANSI calls cannot spell or reach: a stop box
// that names the cause, never the dialog of another folder's files; and a deep folder
// that they still reach.
#include <gtest/gtest.h>

#include <functional>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/file_bytes.h"
#include "tests/e2e/driver/user_setting.h"
#include "tests/support/folder_refusal.h"
#include "tests/support/nested_names.h"

namespace tolvex::e2e {
namespace {

using enum ControlId;
using testing::NestedNames;

using testing::FolderRefusal;
using testing::kNotInCodePageBox;
using testing::kPercentBox;
using testing::kTooLongBox;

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
    const FolderRefusal* refusal;
    // Run as Windows before 10 1903 runs it, in code page 932; else the shipped program,
    // in UTF-8.
    bool legacy = false;
};

void PrintTo(const RefusedCase& value, std::ostream* out) { *out << value.name; }

class RefusedFolderTest : public DialogTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFolderTest, StopBoxNamesTheCauseAndNothingIsRegistered) {
    const RefusedCase& c = GetParam();
    if (!c.decoy.empty()) folder_.StageCopyIn(c.decoy);
    if (c.legacy) {
        folder_.Write(L"Install.exe",
                      ReadBytes(TestsDirectory() + L"\\" TOLVEX_LEGACY_INSTALL_EXE));
    }
    folder_.Rename(L"Install.exe", c.executable);
    folder_.MoveInto(c.subfolder(folder_));
    ASSERT_TRUE(folder_.Exists(L"Tolvex.Dll"));
    InstallProcess& process = Start(c.executable);

    const auto box = WaitForMessageBox(process.Id());
    ASSERT_TRUE(box.has_value()) << "no message box came up";
    testing::ExpectFolderRefusal(box->text, *c.refusal, folder_.Path());
    ExpectStopBoxEndsStartUp(process, box->text);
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
                    &kNotInCodePageBox, true},
        RefusedCase{"Hangul", Named(L"\xD55C\xAD6D\xC5B4"), L"Install.exe", L"", &kNotInCodePageBox,
                    true},
        RefusedCase{"Emoji", Named(L"\x7D75\x6587\x5B57\xD83D\xDE00"), L"Install.exe", L"",
                    &kNotInCodePageBox, true},
        // The shell would fill in "%off", "%USERNAME%" and "%1" in the program's path.
        RefusedCase{"PercentInTheName", Named(L"50%off"), L"Install.exe", L"50off", &kPercentBox},
        RefusedCase{"EnvironmentVariable", Named(L"%USERNAME%x"), L"Install.exe", L"",
                    &kPercentBox},
        RefusedCase{"Placeholder", Named(L"x%1y"), L"Install.exe", L"", &kPercentBox},
        RefusedCase{"PercentInAnUpperFolder", Named(L"a%\\b"), L"Install.exe", L"", &kPercentBox},
        // The executable's own path fits, the companion's does not.
        RefusedCase{"ShortExecutableInADeepFolder", OfLength(250), L"a.exe", L"", &kTooLongBox}),
    [](const auto& info) { return std::string(info.param.name); });

class TooLongBoxTest : public DialogTest, public ::testing::WithParamInterface<DWORD> {
protected:
    TooLongBoxTest() : dpi_(GetParam()) {}

    ScopedDpi dpi_;
};

// The folder of 249 characters would make a box of one line wider than the screen. The
// executable's own path fits; the companion's does not.
TEST_P(TooLongBoxTest, TheBoxLiesWithinTheScreen) {
    folder_.Rename(L"Install.exe", L"a.exe");
    folder_.MoveInto(OfLength(249)(folder_));
    InstallProcess& process = Start(L"a.exe");
    const auto box = WaitForMessageBox(process.Id());
    ASSERT_TRUE(box.has_value()) << "no message box came up";
    testing::ExpectFolderRefusal(box->text, kTooLongBox, folder_.Path());
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(box->window, &rect));
    // At the dpi: the box of its lines, the folder among them, is wider than 300 pixels at
    // 96 dpi.
    EXPECT_GE(rect.right - rect.left, MulDiv(300, static_cast<int>(GetParam()), 96));
    EXPECT_GE(rect.left, 0);
    EXPECT_GE(rect.top, 0);
    EXPECT_LE(rect.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
    ExpectStopBoxEndsStartUp(process, box->text);
}

INSTANTIATE_TEST_SUITE_P(Dpi, TooLongBoxTest, ::testing::Values(96, 144),
                         [](const auto& info) { return std::to_string(info.param); });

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
