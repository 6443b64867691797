// The ANSI conversion of the system this build runs on, in code page 932: what
// WideCharToMultiByte and MultiByteToWideChar give with CP_ACP on a Japanese system.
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
};

TEST_F(AnsiCodecContract, RoundTripsCodePage932Text) {
    for (const CodecCase& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codec_->ToAnsi(c.text), c.bytes);
        EXPECT_EQ(codec_->FromAnsi(c.bytes), c.text);
    }
}

TEST_F(AnsiCodecContract, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    const CodecCase cases[] = {
        {"Euro",
         L"a\x20AC"
         L"b",
         "a?b"},
        {"Hangul", L"\xAC00", "?"},
        // Windows counts the two UTF-16 halves of a character beyond U+FFFF.
        {"BeyondBmp", L"x" + Grinning() + L"y", "x??y"},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codec_->ToAnsi(c.text), c.bytes);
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
