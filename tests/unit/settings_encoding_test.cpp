// A settings file read in the encoding it was written in, whatever code page the program
// runs in: what the list shows, and what installing writes or the box that refuses it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/portable/fixed_system_info.h"
#include "platform/portable/utf8_codec.h"
#include "settings/profile_text.h"
#include "settings/settings_encoding.h"
#include "tests/support/dialog_world.h"
#include "tests/support/encoding_box.h"

namespace tolvex::testing {
namespace {

// The boxes of a caption whose é the code page 932 build cannot write, whole.
constexpr const wchar_t* kSixthNotInCodePageBox =
    L"コマンド 1 の名前の 6 文字目（U+00E9）は、\r\n"
    L"この環境で扱えない文字です。\r\n"
    L"インストールできません。何も変更していません。\r\n\r\n"
    L"Install.ini で名前のこの文字をほかの文字に\r\n"
    L"替えてから、Install.exe をもう一度起動してください。";
constexpr const wchar_t* kEighthNotInCodePageBox =
    L"コマンド 1 の名前の 8 文字目（U+00E9）は、\r\n"
    L"この環境で扱えない文字です。\r\n"
    L"インストールできません。何も変更していません。\r\n\r\n"
    L"Install.ini で名前のこの文字をほかの文字に\r\n"
    L"替えてから、Install.exe をもう一度起動してください。";
constexpr const wchar_t* kFourthNotInCodePageBox =
    L"コマンド 1 の名前の 4 文字目（U+00E9）は、\r\n"
    L"この環境で扱えない文字です。\r\n"
    L"インストールできません。何も変更していません。\r\n\r\n"
    L"Install.ini で名前のこの文字をほかの文字に\r\n"
    L"替えてから、Install.exe をもう一度起動してください。";

// The file's bytes around its caption: the line of command 1.
std::string Settings(const std::string& mark, const std::string& caption) {
    return mark + "[Menu1]\r\nTitle=" + caption + "\r\n";
}

// UTF-16 bytes written out unit by unit, each as high and low byte.
std::string Utf16(const std::u16string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : u"[Menu1]\r\nTitle=" + text + u"\r\n") {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

struct EncodingCase {
    const char* name;
    std::string settings;
    // What the list shows as command 1.
    std::wstring shown;
    // The box of installing, in the UTF-8 build and in the code page 932 build; none when
    // the caption shown is written.
    std::optional<std::wstring> boxUnderUtf8 = std::nullopt;
    std::optional<std::wstring> boxUnder932 = std::nullopt;
};

const EncodingCase kCases[] = {
    {"CodePage932", Settings("", "\x83\x8D\x83\x93\x83\x4F\x83\x70\x83\x58"), L"ロングパス"},
    {"HalfWidthKatakana932", Settings("", "\xCC\xA7\xB2\xD9 \xBA\xCB\xDF\xB0"), L"ﾌｧｲﾙ ｺﾋﾟｰ"},
    // ﾃｽ is C3 BD, which UTF-8 reads as ý: the list shows it as code page 932 reads it.
    {"Trap932", Settings("", "\xC3\xBD"), L"ﾃｽ", kEncodingBox, kEncodingBox},
    {"TrapWithSpace932", Settings("", "\xC3\xBD \xC2\xB8"), L"ﾃｽ ﾂｸ", kEncodingBox, kEncodingBox},
    {"Utf8Japanese", Settings("", "\xE3\x83\xAD\xE3\x83\xB3\xE3\x82\xB0"), L"ロング"},
    // é is two bytes, C3 A9, which code page 932 reads as ﾃｩ: half-width katakana behind a
    // lowercase letter, which is UTF-8 read in code page 932.
    {"Utf8Latin", Settings("", "caf\xC3\xA9"), L"caf\xE9", std::nullopt, kFourthNotInCodePageBox},
    {"Utf8Marked", Settings("\xEF\xBB\xBF", "\xE3\x83\xAD caf\xC3\xA9"), L"ロ caf\xE9",
     std::nullopt, kSixthNotInCodePageBox},
    {"Utf16Le", Utf16(u"ロング caf\u00E9", false), L"ロング caf\xE9", std::nullopt,
     kEighthNotInCodePageBox},
    {"Utf16Be", Utf16(u"ロング", true), L"ロング"},
    // Neither UTF-8 nor code page 932: a lead byte without its trail byte.
    {"Unreadable", Settings("", "\x83\x8D\x83"), L"ロ\x30FB", kEncodingBox, kEncodingBox},
};

class SettingsEncodingTest : public ::testing::TestWithParam<bool> {};

TEST_P(SettingsEncodingTest, ListsAndInstallsTheFileAsItWasWritten) {
    const bool utf8 = GetParam();
    for (const EncodingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        DialogWorld world(utf8 ? MakeUtf8AnsiCodec() : MakeSystemAnsiCodec());
        world.StageProgramFiles(c.settings);
        ASSERT_TRUE(world.Start());
        const std::optional<std::wstring>& box = utf8 ? c.boxUnderUtf8 : c.boxUnder932;
        // The code page 932 build lists é as the code page holds it.
        if (utf8 || !box || !box->starts_with(L"コマンド")) {
            EXPECT_EQ(world.form.List().ItemText(0), c.shown);
        }
        for (int index = 0; index < 5; ++index) world.form.List().SetChecked(index, index == 0);

        world.form.Click(ControlId::comInstall0);

        EXPECT_EQ(world.LastMessage(), box.value_or(L"インストールに成功しました！"));
        const auto stored = world.probe.Bytes(kHkeyClassesRoot, L"*\\shell\\Tolvex1");
        EXPECT_EQ(stored.has_value(), !box.has_value());
        if (stored) {
            EXPECT_EQ(world.ansi->FromAnsi(*stored), c.shown + L'\0');
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, SettingsEncodingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Utf8" : "CodePage932"; });

}  // namespace
}  // namespace tolvex::testing

namespace tolvex::testing {
namespace {

// The files that earlier rules read wrong with success: each is now read as written, or
// refused (no text), on the system code page given.
TEST(SettingsEncodingRule, ReadsTheFilesThatEarlierRulesReadWrong) {
    const std::string katakana932 = "\x83\x8D\x83\x93\x83\x4F\x83\x70\x83\x58";  // ロングパス
    const std::string katakanaUtf8 = "\xE3\x83\xAD\xE3\x83\xB3\xE3\x82\xB0";     // ロング
    const struct {
        const char* name;
        std::uint32_t codePage;
        std::string bytes;
        std::optional<std::wstring> read;  // the caption; none when refused
    } cases[] = {
        // Code page 932 whose bytes are valid UTF-8 too (U+A8C1 "X", U+0831).
        {"OldKanjiAsUtf8", 932, Settings("", "\xEA\xA3\x81\x58"), L"凜々"},
        {"CopyAndKanjiAsUtf8", 932, Settings("", "Copy \xE0\xA0\xB1"), L"Copy 燿ｱ"},
        // UTF-8 reads 遲ア as 筃A, an ideograph that no caption in Japanese or Chinese
        // holds; 證キ as 暃L, a kanji of code page 932, which keeps the file refused.
        {"OldKanjiAsUncommonUtf8", 932, Settings("", "\xE7\xAD\x83\x41"), L"遲ア"},
        {"OldKanjiAsUncommonUtf8On1252", 1252, Settings("", "\xE7\xAD\x83\x41"), L"遲ア"},
        {"OldKanjiAsCommonUtf8", 932, Settings("", "\xE6\x9A\x83\x4C"), std::nullopt},
        // Chinese in UTF-8 (奈钢) whose reading in code page 932 holds only kanji: 钢 is
        // no kanji of code page 932, but a character of GB 2312.
        {"Utf8ChineseOn932", 932, Settings("", "\xE5\xA5\x88\xE9\x92\xA2"), std::nullopt},
        // "ﾃｽ" is "ý" in UTF-8, also beside a kanji that UTF-8 cannot read.
        {"TrapBesideKanji", 932, Settings("", "\xC3\xBD\x88\x9F"), L"ﾃｽ亜"},
        {"TrapAlone", 932, Settings("", "\xC3\xBD"), std::nullopt},
        {"Utf16LeWithoutMark", 1252, Utf16(u"Copy", false).substr(2), L"Copy"},
        {"Utf16LeJapaneseWithoutMark", 1252, Utf16(u"ロング", false).substr(2), L"ロング"},
        {"Utf16BeWithoutMark", 936, Utf16(u"ロング", true).substr(2), L"ロング"},
        {"OddUtf16WithoutMark", 932, Utf16(u"Copy", false).substr(2) + "x", std::nullopt},
        {"OddUtf16WithMark", 932, Utf16(u"Copy", false) + "x", std::nullopt},
        // A NUL, which no text holds, in ASCII or beside code page 932 that UTF-16 does not
        // read: the bytes are read, and refused.
        {"NulInAscii", 932, std::string("[Menu1]\r\nTitle=a\0b\r\n", 20), std::nullopt},
        {"NulBeside932", 932, std::string("[Menu1]\r\nTitle=\x83\x8D\0\r\n", 20), std::nullopt},
        // Code page 932 on systems of other code pages.
        {"Japanese932On1252", 1252, Settings("", katakana932), L"ロングパス"},
        {"Japanese932On936", 936, Settings("", katakana932), L"ロングパス"},
        // UTF-8 with an overlong '/', a cut or a stray byte.
        {"OverlongUtf8On1252", 1252, Settings("", katakanaUtf8 + "\xC0\xAF" + katakanaUtf8),
         std::nullopt},
        {"OverlongThreeBytesOn932", 932, Settings("", katakanaUtf8 + "\xE0\x80\xAF" + katakanaUtf8),
         std::nullopt},
        {"CutUtf8On1252", 1252, Settings("", katakanaUtf8 + "\xE3\x83" + katakanaUtf8),
         std::nullopt},
        {"StrayByteOn936", 936, Settings("", katakanaUtf8 + "\x80" + katakanaUtf8), std::nullopt},
        // A cut before the characters that tell it damaged UTF-8 (ééé), which code page 932
        // reads as half-width katakana: the count of UTF-8 sequences reaches them.
        {"CutBeforeLatinUtf8On932", 932, Settings("", "\xC3\xC3\xA9\xC3\xA9\xC3\xA9"),
         std::nullopt},
        // UTF-8 whose reading in code page 932 holds private use (E2 91 A0 as a kanji and
        // U+F8F0) or is cut (F0 9F as a private use character, then 98 80).
        {"Utf8SymbolOn932", 932, Settings("", "Copy \xE2\x91\xA0"), L"Copy ①"},
        {"Utf8EmojiOn932", 932, Settings("", "Copy \xF0\x9F\x98\x80"), L"Copy \U0001F600"},
        // Latin UTF-8 on a single-byte system; the ambiguity of Korean's code page.
        {"Utf8LatinOn1252", 1252, Settings("", "caf\xC3\xA9"), L"caf\xE9"},
        {"Utf8LatinOn949", 949, Settings("", "caf\xC3\xA9"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedSystemInfo system;
        system.ansiCodePage = c.codePage;
        const SettingsText read = DecodeSettingsFile(c.bytes, system);
        EXPECT_EQ(read.asWritten, c.read.has_value());
        if (c.read && read.asWritten) {
            EXPECT_EQ(ProfileValue(read.text, L"Menu1", L"Title"), *c.read);
        }
    }
}

}  // namespace
}  // namespace tolvex::testing
