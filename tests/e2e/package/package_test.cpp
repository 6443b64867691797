// The release package as a user unpacks it: what it holds, and installing and
// uninstalling from the folder it was unpacked into, beside a stand-in Tolvex.Dll.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "install_version.h"
#include "tests/e2e/package/package_fixture.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

std::size_t Occurrences(const std::wstring& text, const std::wstring& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// What both the user's guide and ReadMe.txt tell: where Windows 11 puts the commands, from which
// version any folder works; and the oldest Windows, each in its language.
constexpr const wchar_t* kReleaseFacts[] = {L"「その他のオプションを確認」", L"Shift+F10",
                                            L"Windows 10 version 1903"};
constexpr const wchar_t* kOldestWindows = L"Windows 10 version 1607 or later, 64-bit";
constexpr const wchar_t* kOldestWindowsInJapanese =
    L"Windows 10 バージョン 1607 以降の 64 ビット版";

// What both the deployment text and deploy\ReadMe.txt tell administrators: the switches, the exit
// code of a bad switch, and the detection rule in the form that every tool accepts.
constexpr const wchar_t* kDeployFacts[] = {
    L"Install.exe /install", L"Install.exe /uninstall", L"/folders", L"87",
    L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\*\\shell\\Tolvex1\\command"};

TEST(Docs, TellTheOldestWindowsWhereWindows11PutsTheCommandsAndTheSwitches) {
    const std::wstring guide = FromUtf8(ReadBytes(SourceFile(L"docs\\user-guide.md")));
    ASSERT_FALSE(guide.empty());
    for (const wchar_t* part : kReleaseFacts) {
        EXPECT_NE(guide.find(part), std::wstring::npos) << part;
    }
    EXPECT_NE(guide.find(kOldestWindows), std::wstring::npos);
    const std::wstring deployment = FromUtf8(ReadBytes(SourceFile(L"docs\\deployment.md")));
    ASSERT_FALSE(deployment.empty());
    for (const wchar_t* part : kDeployFacts) {
        EXPECT_NE(deployment.find(part), std::wstring::npos) << part;
    }
}

// A text of the package as Notepad reads it: UTF-8 behind a byte-order mark, lines ending
// in CR LF; empty when it is not.
std::wstring WindowsText(const std::wstring& path) {
    const std::string bytes = ReadBytes(path);
    if (bytes.substr(0, 3) != "\xEF\xBB\xBF") {
        ADD_FAILURE() << "no byte-order mark";
        return L"";
    }
    std::wstring text = FromUtf8(bytes.substr(3));
    EXPECT_FALSE(text.empty()) << "not UTF-8";
    EXPECT_EQ(Occurrences(text, L"\n"), Occurrences(text, L"\r\n")) << "lines end in CR LF";
    return text;
}

TEST_F(PackageTest, HoldsTheProgramTheSettingsFileAndTheUsersText) {
    const std::wstring folder = UnpackedFolder();
    // Tolvex.Dll is the stand-in that the test put beside the package's files.
    EXPECT_EQ(FileNames(folder),
              (std::vector<std::wstring>{L"CHANGELOG.md", L"Install.exe", L"Install.ini",
                                         L"LICENSE.txt", L"ReadMe.txt", L"Tolvex.Dll"}));
    EXPECT_EQ(FileNames(folder + L"\\deploy"),
              (std::vector<std::wstring>{L"ReadMe.txt", L"Tolvex.reg", L"install.cmd",
                                         L"uninstall.cmd"}));
    EXPECT_NE(folder.find(L' '), std::wstring::npos);
    EXPECT_NE(folder.find(L"右クリック"), std::wstring::npos);

    const std::string program = ReadBytes(folder + L"\\Install.exe");
    EXPECT_FALSE(program.empty());
    EXPECT_TRUE(program == ReadBytes(StageDirectory() + L"\\Install.exe"))
        << "not the program that the build made";

    std::wstring settings;
    for (int command = 1; command <= 5; ++command) {
        settings += L"[Menu" + std::to_wstring(command) + L"]\r\nTitle=" +
                    kStagedCaptions[command - 1] + L"\r\n";
    }
    // UTF-16 LE behind its byte-order mark, as wchar_t holds it here.
    const std::string utf16(reinterpret_cast<const char*>(settings.data()),
                            settings.size() * sizeof(wchar_t));
    EXPECT_EQ(ReadBytes(folder + L"\\Install.ini"), "\xFF\xFE" + utf16);

    const std::wstring text = WindowsText(folder + L"\\ReadMe.txt");
    EXPECT_NE(text.find(L"バージョン " TOLVEX_VERSION_TEXT), std::wstring::npos);
    EXPECT_NE(text.find(L"Tolvex.Dll"), std::wstring::npos);
    EXPECT_NE(text.find(L"「ｲﾝｽﾄｰﾙ」"), std::wstring::npos);
    EXPECT_NE(text.find(L"「ｱﾝｲﾝｽﾄｰﾙ」"), std::wstring::npos);
    for (const wchar_t* part : kReleaseFacts)
        EXPECT_NE(text.find(part), std::wstring::npos) << part;
    // The user's text names the missing file as such, the menu of 詳細 as a menu, and the
    // switches with their exit codes.
    for (const wchar_t* part : {kOldestWindowsInJapanese, L"見つからないファイル",
                                L"二つの項目があるメニュー", L"Install.exe /uninstall", L"87"}) {
        EXPECT_NE(text.find(part), std::wstring::npos) << part;
    }

    // The repository's licence, with the line ends of Windows.
    const std::string licence = ReadBytes(folder + L"\\LICENSE.txt");
    EXPECT_NE(licence.find("MIT License\r\n"), std::string::npos);
    const std::string source = ReadBytes(SourceFile(L"LICENSE"));
    ASSERT_FALSE(source.empty());
    std::string expected;
    for (const char c : source) {
        if (c == '\n') expected += '\r';
        expected += c;
    }
    EXPECT_TRUE(licence == expected);
}

TEST_F(PackageTest, HoldsTheChangeLogAndTheAdministratorsText) {
    const std::wstring folder = UnpackedFolder();
    const std::wstring changelog = WindowsText(folder + L"\\CHANGELOG.md");
    std::wstring expected = FromUtf8(ReadBytes(SourceFile(L"CHANGELOG.md")));
    ASSERT_FALSE(expected.empty());
    for (std::size_t at = expected.find(L'\n'); at != std::wstring::npos;
         at = expected.find(L'\n', at + 2)) {
        expected.insert(at, 1, L'\r');
    }
    EXPECT_TRUE(changelog == expected) << "not the repository's change log";

    const std::wstring deploy = WindowsText(folder + L"\\deploy\\ReadMe.txt");
    EXPECT_NE(deploy.find(L"バージョン " TOLVEX_VERSION_TEXT), std::wstring::npos);
    EXPECT_NE(deploy.find(L"管理者"), std::wstring::npos) << "not in Japanese";
    for (const wchar_t* part : kDeployFacts) {
        EXPECT_NE(deploy.find(part), std::wstring::npos) << part;
    }
    for (const wchar_t* part : {L"install.cmd", L"uninstall.cmd", L"Tolvex.Dll", L"deploy"}) {
        EXPECT_NE(deploy.find(part), std::wstring::npos) << part;
    }
}

TEST_F(PackageTest, InstallsAndUninstallsFromTheUnpackedFolder) {
    const DialogDriver dialog = StartDialog();
    ASSERT_EQ(dialog.ItemCount(), 5);
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(dialog.ItemText(index), kStagedCaptions[index]) << index;
        EXPECT_TRUE(dialog.Checked(index)) << index;
    }
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    ExpectTheTenKeys(UnpackedFolder());
    // The keys are kept across a restart: only a key that is kept itself may get a kept
    // subkey.
    HKEY probe = nullptr;
    EXPECT_EQ(
        RegCreateKeyExW(HKEY_CLASSES_ROOT, (CommandKey(Target::Files, 1) + L"\\kept").c_str(), 0,
                        nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &probe, nullptr),
        ERROR_SUCCESS);
    if (probe != nullptr) RegCloseKey(probe);

    ExpectSuccessBox(dialog, process_->Id(), comInstall1, kUninstalled);
    EXPECT_TRUE(NoCommandKeyLeft());
}

}  // namespace
}  // namespace tolvex::e2e
