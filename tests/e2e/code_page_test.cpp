// The code page the program runs in. The shipped Install.exe asks for UTF-8 in its
// manifest: it starts from folders that code page 932 cannot spell and lists and registers
// every character of a UTF-16 settings file. The copy without that request, as Windows
// before 10 1903 runs it in code page 932, refuses the characters that code page cannot
// spell. Both read a settings file in the encoding it was written in, and refuse one
// whose encoding its bytes cannot tell.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/file_bytes.h"
#include "tests/support/encoding_box.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;
using testing::kEncodingBox;

// U+1F600 as its two UTF-16 halves.
constexpr wchar_t kGrinning[] = L"\xD83D\xDE00";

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

// The text as a settings file in UTF-16 BE behind its byte-order mark.
std::string ToUtf16BeFile(const std::wstring& text) {
    std::string bytes = "\xFE\xFF";
    for (const wchar_t unit : text) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit & 0xFF);
    }
    return bytes;
}

// Five captions, of which the first may hold the only characters beyond ASCII.
struct Captions {
    std::wstring of[5];
};

Captions WithAsciiBehind(const std::wstring& first) {
    return {{first, L"Copy 2", L"Copy 3", L"Copy 4", L"Copy 5"}};
}

const Captions kStaged = {{kStagedCaptions[0], kStagedCaptions[1], kStagedCaptions[2],
                           kStagedCaptions[3], kStagedCaptions[4]}};

struct EncodingCase {
    const char* name;
    std::string settings;
    // What the list shows, and what installing writes when it writes.
    Captions shown;
    bool refused;
};

// "ﾃｽ" and "ﾂｸ" are C3 BD and C2 B8 in code page 932, which UTF-8 reads as "ý" and "¸".
std::vector<EncodingCase> EncodingCases() {
    const std::wstring katakana = L"ﾌｧｲﾙ ｺﾋﾟｰ";
    return {
        {"CodePage932", ToCodePage932(SettingsText(kStaged.of)), kStaged, false},
        {"HalfWidthKatakana932", ToCodePage932(SettingsText(WithAsciiBehind(katakana).of)),
         WithAsciiBehind(katakana), false},
        {"Trap932", ToCodePage932(SettingsText(WithAsciiBehind(L"ﾃｽ").of)), WithAsciiBehind(L"ﾃｽ"),
         true},
        {"TrapWithSpace932", ToCodePage932(SettingsText(WithAsciiBehind(L"ﾃｽ ﾂｸ").of)),
         WithAsciiBehind(L"ﾃｽ ﾂｸ"), true},
        {"Utf8Japanese", ToUtf8(SettingsText(kStaged.of)), kStaged, false},
        // 凜々 in code page 932 is EA A3 81 58, which is also UTF-8 of U+A8C1 and "X".
        {"OldKanjiAlsoUtf8", ToCodePage932(SettingsText(WithAsciiBehind(L"凜々").of)),
         WithAsciiBehind(L"凜々"), false},
        {"Utf16LeWithoutMark", ToUtf16LeFile(SettingsText(kStaged.of)).substr(2), kStaged, false},
        {"Utf8Marked", "\xEF\xBB\xBF" + ToUtf8(SettingsText(kStaged.of)), kStaged, false},
        {"Utf16Le", ToUtf16LeFile(SettingsText(kStaged.of)), kStaged, false},
        {"Utf16Be", ToUtf16BeFile(SettingsText(kStaged.of)), kStaged, false},
    };
}

class SettingsEncodingTest : public CodePageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsEncodingTest, ListsAndInstallsEachFileAsItWasWritten) {
    const bool legacy = GetParam();
    for (const EncodingCase& c : EncodingCases()) {
        SCOPED_TRACE(c.name);
        RemoveAllCommandKeys();
        folder_.Write(L"Install.ini", c.settings);
        // Keys found at start-up give their commands their targets: only a refused install
        // starts with some.
        if (c.refused) RegisterKeysBeforeInstall();
        const DialogDriver dialog = legacy ? StartLegacyDialog() : StartDialog();
        ASSERT_EQ(dialog.ItemCount(), 5);
        for (int index = 0; index < 5; ++index) {
            EXPECT_EQ(dialog.ItemText(index), c.shown.of[index]) << index;
        }
        if (c.refused) {
            ExpectInstallRefused(dialog, kEncodingBox);
        } else {
            for (int index = 0; index < 5; ++index) dialog.SetChecked(index, true);
            ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
            ExpectTheTenKeys(folder_.Path(), c.shown.of);
        }
        PostMessageW(dialog.Window(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(process_->WaitForExit());
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, SettingsEncodingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Legacy" : "Shipped"; });

TEST_F(CodePageTest, WithoutUtf8TheCharactersCodePage932LacksAreNotInstalled) {
    folder_.Write(L"Install.ini", ToUtf16LeFile(SettingsText(kBeyondCodePage932)));
    RegisterKeysBeforeInstall();
    const DialogDriver dialog = StartLegacyDialog();
    ASSERT_EQ(dialog.ItemCount(), 5);
    EXPECT_NE(dialog.ItemText(0), kBeyondCodePage932[0]) << "the code page spells it";

    ExpectInstallRefused(dialog,
                         L"コマンド 1 の名前の 8 文字目（U+00E9）は、\r\n"
                         L"この環境で扱えない文字です。\r\n"
                         L"インストールできません。何も変更していません。\r\n\r\n"
                         L"Install.ini で名前のこの文字をほかの文字に\r\n"
                         L"替えてから、Install.exe をもう一度起動してください。");
    // Without command 1, command 2's emoji, one character of two UTF-16 units, is refused
    // the same way.
    dialog.SetChecked(0, false);
    ExpectBoxAfterClick(dialog, process_->Id(), comInstall0,
                        L"コマンド 2 の名前の 4 文字目（U+1F600）は、\r\n"
                        L"この環境で扱えない文字です。\r\n"
                        L"インストールできません。何も変更していません。\r\n\r\n"
                        L"Install.ini で名前のこの文字をほかの文字に\r\n"
                        L"替えてから、Install.exe をもう一度起動してください。",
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
