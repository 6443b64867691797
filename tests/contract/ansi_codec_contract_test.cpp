// The ANSI conversion of the system this build runs on, in code page 932: what
// WideCharToMultiByte (without best fit) and MultiByteToWideChar give with CP_ACP on a
// Japanese system.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ansi_codec.h"

namespace tolvex {
namespace {

class AnsiCodecContract : public ::testing::Test {
protected:
    std::unique_ptr<AnsiCodec> codec_ = MakeSystemAnsiCodec();
};

// U+1F600: two UTF-16 halves on Windows, one element where wchar_t holds code points.
std::wstring Grinning() {
    if constexpr (sizeof(wchar_t) == 2) return L"\xD83D\xDE00";
    return std::wstring(1, static_cast<wchar_t>(0x1F600));
}

struct CodecCase {
    const char* name;
    std::wstring text;
    std::string bytes;
};

// Conversions that go both ways unchanged.
const CodecCase kRoundTrips[] = {
    {"Empty", L"", ""},
    {"Ascii", L"Copy path \\ 123", "Copy path \\ 123"},
    {"HalfWidthKatakana", L"\xFF71\xFF9D", "\xB1\xDD"},
    {"Kanji", L"\x3042\x8868\x30BD", "\x82\xA0\x95\x5C\x83\x5C"},
    {"Mixed",
     L"a\x3042"
     L"b",
     "a\x82\xA0"
     "b"},
    {"FullWidthSpace", L"\x3000", "\x81\x40"},
    {"WindowsOnlySingleBytes", L"\x0080\xF8F0\xF8F1\xF8F2\xF8F3", "\x80\xA0\xFD\xFE\xFF"},
    {"QuestionMark", L"why?", "why?"},
    // The code page's own characters for the bytes that look-alikes elsewhere map to:
    // FULLWIDTH TILDE, FULLWIDTH HYPHEN-MINUS, HORIZONTAL BAR, PARALLEL TO, FULLWIDTH
    // CENT SIGN and FULLWIDTH NOT SIGN.
    {"OwnLookAlikes", L"\xFF5E\xFF0D\x2015\x2225\xFFE0\xFFE2",
     "\x81\x60\x81\x7C\x81\x5C\x81\x61\x81\x91\x81\xCA"},
};

TEST_F(AnsiCodecContract, RoundTripsCodePage932Text) {
    for (const CodecCase& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        const AnsiText ansi = codec_->ToAnsiText(c.text);
        EXPECT_EQ(ansi.bytes, c.bytes);
        EXPECT_TRUE(ansi.lossless);
        EXPECT_EQ(codec_->ToAnsi(c.text), c.bytes);
        EXPECT_EQ(codec_->FromAnsi(c.bytes), c.text);
    }
}

// No best fit: a character that the code page cannot hold becomes '?' and is reported,
// never a look-alike that would name another file.
TEST_F(AnsiCodecContract, CharactersOutsideTheCodePageBecomeQuestionMarksAndAreReported) {
    const CodecCase cases[] = {
        {"AccentedLetter", L"caf\xE9", "caf?"},
        {"Hangul", L"\xD55C", "?"},
        // Windows counts the two UTF-16 halves of a character beyond U+FFFF.
        {"BeyondBmp", L"x" + Grinning() + L"y", "x??y"},
        {"WaveDash",
         L"1\x301C"
         L"2",
         "1?2"},
        {"MinusSign",
         L"\x2212"
         L"1",
         "?1"},
        {"YenSign",
         L"C:\xA5"
         L"a",
         "C:?a"},
        {"Euro",
         L"a\x20AC"
         L"b",
         "a?b"},
        {"AmongCodePageText", L"\x8868\xE9\x30BD", "\x95\x5C?\x83\x5C"},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AnsiText ansi = codec_->ToAnsiText(c.text);
        EXPECT_EQ(ansi.bytes, c.bytes);
        EXPECT_FALSE(ansi.lossless);
    }
}

TEST_F(AnsiCodecContract, BytesThatFormNoCharacter) {
    const CodecCase cases[] = {
        {"LoneLeadByte", L"\x30FB", "\x82"},
        {"LoneLeadByteAtEnd", L"a\x30FB", "a\x82"},
        {"LeadByteEatsASpace",
         L"\x30FB"
         L"b",
         "\x82 b"},
        {"UnassignedPair", L"\x30FB", "\x85\x40"},
        {"BadTrailByte", L"\x30FB", "\x82\xFF"},
        {"Byte80", L"\x0080", "\x80"},
        {"ByteA0", L"\xF8F0", "\xA0"},
        {"ByteFD", L"\xF8F1", "\xFD"},
        {"ByteFE", L"\xF8F2", "\xFE"},
        {"ByteFF", L"\xF8F3", "\xFF"},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codec_->FromAnsi(c.bytes), c.text);
    }
}

}  // namespace
}  // namespace tolvex
