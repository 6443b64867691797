// The code page the program runs in. The shipped Install.exe asks for UTF-8 in its
// manifest: it starts from folders that code page 932 cannot spell, lists and registers
// every character of a UTF-16 settings file, and refuses captions that reach it as
// replacement characters. The copy without that request, as Windows before 10 1903 runs
// it in code page 932, refuses the characters that code page cannot spell.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/file_bytes.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// U+1F600 as its two UTF-16 halves.
constexpr wchar_t kGrinning[] = L"\xD83D\xDE00";

// Bytes read as UTF-8, as the program reads a settings file without a byte-order mark
// under that code page: what forms no character becomes U+FFFD.
std::wstring ReadAsUtf8(const std::string& bytes) {
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, text.data(), size);
    return text;
}

// The settings file of the five captions as text.
std::wstring SettingsText(const std::wstring (&captions)[5]) {
    std::wstring settings;
    for (int command = 1; command <= 5; ++command) {
        settings +=
            L"[Menu" + std::to_wstring(command) + L"]\r\nTitle=" + captions[command - 1] + L"\r\n";
    }
    return settings;
}

// Captions with characters that code page 932 lacks (é, 〜 U+301C, 😀) beside one that
// it has (①).
const std::wstring kBeyondCodePage932[] = {
    L"カフェ caf\xE9 \x301C \x2460", L"絵文字" + std::wstring(kGrinning) + L"をコピー",
    L"ロングパス名をコピー", L"DOSファイル名をコピー", L"詳細情報をコピー"};

constexpr wchar_t kCaptionBoxHead[] =
    L" の名前は、Install.ini にあるとおりには書き込めません。\r\n";
constexpr wchar_t kNothingChanged[] = L"\r\nインストールできません。何も変更していません。\r\n\r\n";

class CodePageTest : public DialogTest {
protected:
    // The staged program replaced with its copy that runs in the system's code page.
    DialogDriver StartLegacyDialog() {
        const std::string program = ReadBytes(TestsDirectory() + L"\\" TOLVEX_LEGACY_INSTALL_EXE);
        EXPECT_FALSE(program.empty()) << "the legacy copy of Install.exe was not built";
        folder_.Write(L"Install.exe", program);
        return StartDialog();
    }

    // Installs all five and expects the ten keys with the captions and this folder's
    // command lines, and the first file command to start the companion.
    void ExpectInstalledWith(const DialogDriver& dialog, const std::wstring (&captions)[5]) {
        ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
        ExpectTheTenKeys(folder_.Path(), captions);
        const auto commandLine = DefaultValue(CommandKey(Target::Files, 1) + L"\\command");
        ASSERT_TRUE(commandLine.has_value());
        const std::wstring clicked = L"C:\\某フォルダ\\caf\xE9.txt";
        ASSERT_TRUE(RunForClickedPath(*commandLine, clicked)) << GetLastError();
        EXPECT_EQ(folder_.Read(L"Tolvex.args"), "1\n" + ToUtf8(clicked) + "\n");
    }

    // Registers commands 1 and 3 for files with captions of their own, installs with every
    // item checked and expects the box; the keys are then as they were.
    void ExpectInstallRefused(const DialogDriver& dialog, const std::wstring& box) {
        for (int index = 0; index < 5; ++index) dialog.SetChecked(index, true);
        ExpectBoxAfterClick(dialog, process_->Id(), comInstall0, box, BoxIcon::Error);
        ExpectKeysBeforeInstall();
    }

    void RegisterKeysBeforeInstall() {
        RegisterCommand(Target::Files, 1, L"前の名前", L"before 1");
        RegisterCommand(Target::Folders, 3, L"前の名前 3", L"before 3");
    }

    void ExpectKeysBeforeInstall() {
        EXPECT_EQ(DefaultValue(CommandKey(Target::Files, 1)), L"前の名前");
        EXPECT_EQ(DefaultValue(CommandKey(Target::Files, 1) + L"\\command"), L"before 1");
        EXPECT_EQ(DefaultValue(CommandKey(Target::Folders, 3)), L"前の名前 3");
        EXPECT_EQ(DefaultValue(CommandKey(Target::Folders, 3) + L"\\command"), L"before 3");
        for (int command = 1; command <= 5; ++command) {
            EXPECT_EQ(KeyExists(CommandKey(Target::Files, command)), command == 1) << command;
            EXPECT_EQ(KeyExists(CommandKey(Target::Folders, command)), command == 3) << command;
        }
    }
};

struct FolderCase {
    const char* name;
    std::wstring folder;
};

void PrintTo(const FolderCase& value, std::ostream* out) { *out << value.name; }

class ShippedFolderTest : public CodePageTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(ShippedFolderTest, ListsAndRegistersTheShippedCaptionsAndTheFolder) {
    folder_.MoveInto(GetParam().folder);
    const DialogDriver dialog = StartDialog();
    ASSERT_EQ(dialog.ItemCount(), 5);
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(dialog.ItemText(index), kStagedCaptions[index]) << index;
    }
    ExpectInstalledWith(dialog, kStagedCaptions);
}

// Code page 932 spells the first folder only; UTF-8 spells all. The last is 270 bytes in
// UTF-8, more than the 259 of a path of the ANSI calls, and 90 characters in UTF-16.
INSTANTIATE_TEST_SUITE_P(
    Folders, ShippedFolderTest,
    ::testing::Values(FolderCase{"Japanese", L"ツール 置き場"},
                      FolderCase{"AccentedLetter", L"caf\xE9"},
                      FolderCase{"Ligature", L"\x0132ssel"},
                      FolderCase{"BeyondBmp", L"\x7D75\x6587\x5B57\xD83D\xDE00"},
                      FolderCase{"NinetyJapaneseCharacters", std::wstring(90, L'\x8868')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodePageTest, AUtf16FileIsListedAndRegisteredCharacterForCharacter) {
    folder_.Write(L"Install.ini", ToUtf16LeFile(SettingsText(kBeyondCodePage932)));
    const DialogDriver dialog = StartDialog();
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(dialog.ItemText(index), kBeyondCodePage932[index]) << index;
    }
    ExpectInstalledWith(dialog, kBeyondCodePage932);
}

TEST_F(CodePageTest, ACodePage932FileIsListedAsReplacementCharactersAndNotInstalled) {
    std::wstring garbled[5];
    for (int command = 1; command <= 5; ++command) {
        garbled[command - 1] = ReadAsUtf8(ToCodePage932(kStagedCaptions[command - 1]));
    }
    folder_.Write(L"Install.ini", ToCodePage932(SettingsText(kStagedCaptions)));
    ASSERT_NE(garbled[0].find(L'\xFFFD'), std::wstring::npos);
    RegisterKeysBeforeInstall();

    const DialogDriver dialog = StartDialog();
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(dialog.ItemText(index), garbled[index]) << index;
    }
    ExpectInstallRefused(dialog,
                         L"コマンド 1" + std::wstring(kCaptionBoxHead) +
                             L"Install.ini に読み取れない文字があります。\r\n"
                             L"ファイルが別の文字コードで保存されています。" +
                             kNothingChanged +
                             L"Install.ini を文字コード「UTF-16 LE」（メモ帳では「Unicode」）で\r\n"
                             L"保存し直すか、名前にほかの文字を使ってから、\r\n"
                             L"Install.exe をもう一度起動してください。");
}

TEST_F(CodePageTest, WithoutUtf8TheCharactersCodePage932LacksAreNotInstalled) {
    folder_.Write(L"Install.ini", ToUtf16LeFile(SettingsText(kBeyondCodePage932)));
    RegisterKeysBeforeInstall();
    const DialogDriver dialog = StartLegacyDialog();
    ASSERT_EQ(dialog.ItemCount(), 5);
    EXPECT_NE(dialog.ItemText(0), kBeyondCodePage932[0]) << "the code page spells it";

    ExpectInstallRefused(dialog, L"コマンド 1" + std::wstring(kCaptionBoxHead) +
                                     L"名前に、この環境で扱えない文字が含まれています。" +
                                     kNothingChanged +
                                     L"Install.ini で名前にほかの文字を使ってから、\r\n"
                                     L"Install.exe をもう一度起動してください。");
    // Without command 1, command 2's emoji is refused the same way.
    dialog.SetChecked(0, false);
    ExpectBoxAfterClick(dialog, process_->Id(), comInstall0,
                        L"コマンド 2" + std::wstring(kCaptionBoxHead) +
                            L"名前に、この環境で扱えない文字が含まれています。" + kNothingChanged +
                            L"Install.ini で名前にほかの文字を使ってから、\r\n"
                            L"Install.exe をもう一度起動してください。",
                        BoxIcon::Error);
    ExpectKeysBeforeInstall();
    // Uninstalling writes no caption and is not held back.
    ExpectSuccessBox(dialog, process_->Id(), comInstall1, L"アンインストールに成功しました！");
    for (int command = 1; command <= 5; ++command) {
        EXPECT_FALSE(KeyExists(CommandKey(Target::Files, command))) << command;
        EXPECT_FALSE(KeyExists(CommandKey(Target::Folders, command))) << command;
    }
}

}  // namespace
}  // namespace tolvex::e2e
