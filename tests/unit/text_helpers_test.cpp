// Text tests and conversions of the helper module, and the application's texts.
#include <gtest/gtest.h>

#include "common/app_text.h"
#include "common/text_helpers.h"
#include "tests/support/world.h"
#include "tests/unit/support_mods.h"

namespace tolvex::testing {
namespace {

using std::string_literals::operator""s;

// Checks small text helpers with inputs and their expected results. Some helpers work on the text
// alone, while others need the services: the code page for byte lengths, the number parser for the
// range test, and the application data for titles. The World supplies these, and one test replaces
// the parser with one that throws.
class TextHelpersTest : public ::testing::Test {
protected:
    World world;
    const Services& services = world.services;
};

TEST_F(TextHelpersTest, StripAtNullCutsAtTheFirstNul) {
    EXPECT_EQ(StripAtNull(L"abc"), L"abc");
    // The s suffix keeps the characters behind the NUL, where a plain literal would end at it.
    EXPECT_EQ(StripAtNull(L"\0ab"s), L"");
    EXPECT_EQ(StripAtNull(L"ab\0cd\0"s), L"ab");
    EXPECT_EQ(StripAtNull(L""), L"");
}

TEST_F(TextHelpersTest, IsDigitsOnlyAcceptsOnlyAsciiDigits) {
    // The empty text passes, so a caller that needs at least one digit must test for that itself.
    for (const std::wstring text : {L"", L"0", L"0123456789"}) {
        EXPECT_TRUE(IsDigitsOnly(text)) << text;
    }
    // The characters / and : are the direct neighbours of 0 and 9 in ASCII, and the first text has
    // full-width digits.
    for (const std::wstring text : {L"１２", L"-1", L"+1", L"1 ", L"1.5", L"12a", L"/", L":"}) {
        EXPECT_FALSE(IsDigitsOnly(text)) << text;
    }
}

TEST_F(TextHelpersTest, DecodeEscapesReplacesTheSixSequencesInOrder) {
    struct Case {
        std::wstring text;
        std::wstring decoded;
    };
    // An escaped backslash is settled before the letter behind it is looked at, so \\n gives a
    // backslash and an n, not a line feed. A NUL in the input comes out as a backslash, \c gives a
    // quotation mark, and unknown or upper-case sequences stay as they are.
    const std::vector<Case> cases = {
        {L"a\\nb\\rc\\td\\ce", L"a\nb\rc\td\"e"},
        {L"\\\\n", L"\\n"},
        {L"\\\\\\n", L"\\\n"},
        {L"a\0b"s, L"a\\b"},
        {L"end\\", L"end\\"},
        {L"\\x\\N\\C", L"\\x\\N\\C"},
        {L"\\\\\\\\", L"\\\\"},
        {L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeEscapes(c.text), c.decoded) << c.text;
    }
}

TEST_F(TextHelpersTest, FileExtensionLooksOnlyAtTheFileName) {
    struct Case {
        std::wstring path;
        std::wstring extension;
    };
    // The extension follows the last dot behind the last backslash. A path without a backslash has
    // none, even Install.ini, and a dot in a folder name does not count.
    const std::vector<Case> cases = {
        {L"C:\\Tools\\Install.ini", L"ini"},
        {L"C:\\Tools\\archive.tar.gz", L"gz"},
        {L"Install.ini", L""},
        {L"C:\\Tools\\README", L""},
        {L"C:\\Tools\\name.", L""},
        {L"C:\\Tools.d\\README", L""},
        {L"\\.profile", L"profile"},
        {L"C:\\表\\説明.テキスト", L"テキスト"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileExtension(c.path), c.extension) << c.path;
    }
}

TEST_F(TextHelpersTest, AnsiByteLengthCountsCodePageBytes) {
    EXPECT_EQ(AnsiByteLength(services, L""), 0);
    EXPECT_EQ(AnsiByteLength(services, L"abc"), 3);
    // Kanji take two bytes each, half-width katakana one.
    EXPECT_EQ(AnsiByteLength(services, L"漢字"), 4);
    EXPECT_EQ(AnsiByteLength(services, L"ｱｲa"), 3);
}

TEST_F(TextHelpersTest, IsLongNumberAcceptsTheSigned32BitRange) {
    for (const std::wstring text : {L"0", L"2147483647", L"-2147483648", L"+15", L" 42 "}) {
        EXPECT_TRUE(IsLongNumber(services, text)) << text;
    }
    // The first two lie one beyond either end of the range. Unlike IsDigitsOnly, the empty text
    // fails here.
    for (const std::wstring text : {L"2147483648", L"-2147483649", L"", L"abc", L"12x", L"-"}) {
        EXPECT_FALSE(IsLongNumber(services, text)) << text;
    }
}

TEST_F(TextHelpersTest, IsLongNumberAnswersFalseWhenTheConversionThrows) {
    const ThrowingNumberParser throwing;
    const Services failing{world.registry, *world.files, *world.ansi,  throwing,
                           world.system,   world.app,    world.toolkit};
    EXPECT_FALSE(IsLongNumber(failing, L"1"));
}

TEST_F(TextHelpersTest, AppTextsUseTheTitleAndVersion) {
    // Set after services was bound, so the texts must take title and version from the application
    // at the time of the call.
    world.app.title = L"Install";
    world.app.version = {1, 2, 3};
    EXPECT_EQ(AppVersionText(services), L"Install Ver1.2.3");
    world.app.version = {10, 0, 205};
    EXPECT_EQ(AppVersionText(services), L"Install Ver10.0.205");
    EXPECT_EQ(TitleWithTag(services, L"設定"), L"Install [設定]");
    EXPECT_EQ(TitleWithTag(services, L""), L"Install []");
}

}  // namespace
}  // namespace tolvex::testing
