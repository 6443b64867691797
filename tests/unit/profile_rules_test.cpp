// The profile rules of the settings module's reader and writer, on texts: what the
// platform's profile functions do with blanks, letter case, equal sections and keys,
// quotes, NULs and line ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/profile_edit.h"
#include "settings/profile_text.h"
#include "settings/settings_reading.h"

namespace tolvex::testing {
namespace {

struct ReadCase {
    const char* name;
    std::wstring text;
    std::wstring section;
    std::wstring key;
    // No value: the section, the key or its '=' is missing.
    std::optional<std::wstring> expected;
};

const std::wstring kQuotes =
    L"[S]\r\nq1=\"quoted\"\r\nq2='single'\r\nq3=\"mixed'\r\nq4=\"\r\nq5=\"\"\r\n"
    L"q6=\"  in  \"\r\nq7=a\"b\"\r\n";

const ReadCase kReadCases[] = {
    {"Plain", L"[Menu1]\r\nTitle=Copy path\r\n", L"Menu1", L"Title", L"Copy path"},
    {"AsciiLetterCase", L"[Menu1]\r\nTitle=Copy path\r\n", L"mENU1", L"TITLE", L"Copy path"},
    // Names are the same without regard to case for ASCII letters only, as the platform
    // compares them: é and É, ａ and Ａ are other names.
    {"LatinLetterCase", L"[S\xE9]\r\nk=v\r\n", L"S\xC9", L"k", std::nullopt},
    {"FullWidthLetterCase", L"[\xFF21]\r\nk=v\r\n", L"\xFF41", L"k", std::nullopt},
    {"BlanksTrimmed", L"  [ Sec A ]  \r\n \t key one \v = \f value one \x1A \r\n", L" Sec A ",
     L"key one ", L"value one"},
    // The ideographic space and the no-break space are no blanks to trim.
    {"IdeographicSpaceKept", L"[S]\r\n\x3000k\x3000=\x3000v\x3000\r\n", L"S", L"\x3000k\x3000",
     L"\x3000v\x3000"},
    {"IdeographicSpaceNotTrimmedFromCaller", L"[S]\r\nk=v\r\n", L"S", L"\x3000k", std::nullopt},
    {"NoBreakSpaceKept", L"[S]\r\nk=\xA0v\xA0\r\n", L"S", L"k", L"\xA0v\xA0"},
    {"FirstOfEqualKeys", L"[S]\r\nk=first\r\nk=second\r\n", L"S", L"k", L"first"},
    // Only the first section of a name is searched; a later one of the same name is not.
    {"LaterSectionOfTheSameName", L"[S]\r\na=1\r\n[T]\r\n[s]\r\nk=later\r\n", L"S", L"k",
     std::nullopt},
    {"LaterSectionOfAnotherName", L"[S]\r\na=1\r\n[T]\r\nk=t\r\n", L"T", L"k", L"t"},
    {"DoubleQuotes", kQuotes, L"S", L"q1", L"quoted"},
    {"SingleQuotes", kQuotes, L"S", L"q2", L"single"},
    {"UnmatchedQuotes", kQuotes, L"S", L"q3", L"\"mixed'"},
    {"LoneQuote", kQuotes, L"S", L"q4", L"\""},
    {"EmptyQuotes", kQuotes, L"S", L"q5", L""},
    {"BlanksInsideQuotes", kQuotes, L"S", L"q6", L"  in  "},
    {"QuotesNotAround", kQuotes, L"S", L"q7", L"a\"b\""},
    {"KeyWithoutEquals", L"[S]\r\nbare\r\n", L"S", L"bare", std::nullopt},
    {"EmptyValue", L"[S]\r\nempty=\r\n", L"S", L"empty", L""},
    {"SemicolonLineIsAKey", L"[S]\r\n;c=comment\r\n", L"S", L";c", L"comment"},
    {"KeysBeforeTheFirstSection", L"k0=before\r\n[S]\r\nk0=in\r\n", L"", L"k0", L"before"},
    {"ValueEndsAtNul", std::wstring(L"[S]\r\nk=ab\0cd\r\n", 14), L"S", L"k", L"ab"},
    {"CallerNameEndsAtNul", L"[S]\r\nk=v\r\n", L"S", std::wstring(L"k\0x", 3), L"v"},
    {"HeaderUpToItsLastBracket", L"[a]b]\r\nk=v\r\n", L"a]b", L"k", L"v"},
    {"LoneCrLineEnds", L"[A]\rk=cr\r[B]\rk=b\r", L"A", L"k", L"cr"},
    {"LfLineEnds", L"[A]\nk=lf\n[B]\nk=b\n", L"B", L"k", L"b"},
    {"NoFinalLineEnd", L"[C]\r\n\r\nk=last", L"C", L"k", L"last"},
    {"MissingSection", L"[S]\r\nk=v\r\n", L"T", L"k", std::nullopt},
};

// On the whole text, and on one reading of it, which finds the section first.
TEST(ProfileRules, ReadsValuesAsThePlatformDoes) {
    for (const ReadCase& c : kReadCases) {
        EXPECT_EQ(ProfileValue(c.text, c.section, c.key), c.expected) << c.name;
        EXPECT_EQ(SettingsReading(SettingsText{c.text}).Value(c.section, c.key), c.expected)
            << c.name;
    }
}

TEST(ProfileRules, DefaultsLoseTrailingSpacesAndQuotes) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"dflt  ", L"dflt"},
        {L" d \t ", L" d \t"},
        {L"   ", L" "},
        {L"\"q\"  ", L"q"},
        {L"'q'", L"q"},
        {L"", L""},
        {std::wstring(L"a\0b", 3), L"a"},
        {L"\x3000", L"\x3000"},
    };
    for (const auto& [defaultValue, expected] : cases) {
        EXPECT_EQ(ProfileDefault(defaultValue), expected) << defaultValue.size();
    }
}

struct EditCase {
    const char* name;
    std::wstring text;
    std::wstring section;
    std::wstring key;
    std::wstring value;
    std::wstring expected;
};

const EditCase kEditCases[] = {
    {"ReplacesTheValueOnly", L"; head\r\n[S]\r\n  k = old \r\nz=1\r\n", L"s", L"K", L"  new  ",
     L"; head\r\n[S]\r\n  k = new   \r\nz=1\r\n"},
    {"ReplacesAValueWithItsNul", std::wstring(L"[S]\r\nk=a\0b\r\n", 12), L"S", L"k", L"c",
     L"[S]\r\nk=c\r\n"},
    {"GivesAKeyWithoutEqualsItsValue", L"[S]\r\nbare\r\n", L"S", L"bare", L"b",
     L"[S]\r\nbare=b\r\n"},
    {"AddsAKeyBehindTheSectionsLastLine", L"[S]\r\nk=v\r\n\r\n[T]\r\nx=y", L"S", L"added", L"a",
     L"[S]\r\nk=v\r\nadded=a\r\n\r\n[T]\r\nx=y"},
    {"AddsAKeyToTheLastSectionBehindALineEnd", L"[S]\r\nk=v\r\n[T]\r\nx=y", L"T", L"more", L"m",
     L"[S]\r\nk=v\r\n[T]\r\nx=y\r\nmore=m\r\n"},
    {"AddsAKeyToAnEmptySection", L"[S]\n[T]\n", L"S", L"k", L"v", L"[S]\nk=v\r\n[T]\n"},
    {"AddsTheSectionAtTheEnd", L"[S]\r\nk=v", L" New ", L" key ", L" n",
     L"[S]\r\nk=v\r\n[New]\r\nkey=n\r\n"},
    {"MakesAnEmptyText", L"", L"Menu1", L"Title", L"Copy path", L"[Menu1]\r\nTitle=Copy path\r\n"},
    // A later section of the same name is not the one written.
    {"WritesTheFirstOfEqualSections", L"[S]\r\na=1\r\n[T]\r\n[S]\r\nk=2\r\n", L"S", L"k", L"3",
     L"[S]\r\na=1\r\nk=3\r\n[T]\r\n[S]\r\nk=2\r\n"},
    {"WritesTheFirstOfEqualKeys", L"[S]\r\nk=1\r\nk=2\r\n", L"S", L"K", L"3",
     L"[S]\r\nk=3\r\nk=2\r\n"},
    {"IdeographicSpaceIsPartOfTheName", L"[S]\r\nk=1\r\n", L"S", L"\x3000k", L"2",
     L"[S]\r\nk=1\r\n\x3000k=2\r\n"},
    {"LatinLetterCaseIsAnotherSection", L"[S\xE9]\r\nk=1\r\n", L"S\xC9", L"k", L"2",
     L"[S\xE9]\r\nk=1\r\n[S\xC9]\r\nk=2\r\n"},
};

TEST(ProfileRules, WritesAValueAsThePlatformChangesTheFile) {
    for (const EditCase& c : kEditCases) {
        const TextChange change = ProfileValueChange(c.text, c.section, c.key, c.value);
        std::wstring text = c.text;
        text.replace(change.at, change.removed, change.inserted);
        EXPECT_EQ(text, c.expected) << c.name;
        EXPECT_EQ(ProfileValue(text, c.section, c.key), ProfileValue(c.expected, c.section, c.key))
            << c.name;
    }
}

}  // namespace
}  // namespace tolvex::testing
