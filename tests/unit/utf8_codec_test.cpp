// UTF-8 as the ANSI code page: what Windows' CP_UTF8 conversion gives.
#include <gtest/gtest.h>

#include "platform/portable/utf8_codec.h"

namespace tolvex::testing {
namespace {

// Converts text to UTF-8 bytes and back through one codec and checks the flag that tells whether
// anything was replaced.
TEST(Utf8AnsiCodec, ConvertsEveryCharacterAndReportsOnlyLoneHalves) {
    const std::unique_ptr<AnsiCodec> codec = MakeUtf8AnsiCodec();
    const std::wstring highHalf(1, static_cast<wchar_t>(0xD842));
    const AnsiText whole = codec->ToAnsiText(L"caf\xE9 \xFFFD ツール");
    // U+FFFD in the input is an ordinary character. A lone half gives the same three bytes, so
    // only the flag tells the two apart.
    EXPECT_EQ(whole.bytes, "caf\xC3\xA9 \xEF\xBF\xBD \xE3\x83\x84\xE3\x83\xBC\xE3\x83\xAB");
    EXPECT_TRUE(whole.lossless);
    const AnsiText lone = codec->ToAnsiText(L"a" + highHalf + L"b");
    EXPECT_EQ(lone.bytes,
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_FALSE(lone.lossless);

    EXPECT_EQ(codec->FromAnsi("caf\xC3\xA9"), L"caf\xE9");
    // The cut-off sequence of two bytes gives one replacement character. The literals are split
    // because b would otherwise extend the hex escape.
    EXPECT_EQ(codec->FromAnsi("a\xE3\x81"
                              "b\xFF"),
              L"a\xFFFD"
              L"b\xFFFD");
}

}  // namespace
}  // namespace tolvex::testing
