// The table of the ideographs that captions in Japanese or Chinese are written in, held
// against the system's own conversions: an ideograph is common when code page 932, GB
// 2312 (code page 936 with both bytes from A1) or Big5 (code page 950) converts it and
// back.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "settings/common_ideographs.h"
#include "tests/support/code_page_bytes.h"

namespace tolvex::testing {
namespace {

bool Holds(std::uint32_t codePage, wchar_t character) {
    return ToCodePageBytes(codePage, std::wstring(1, character)).has_value();
}

bool InGb2312(wchar_t character) {
    const std::optional<std::string> bytes = ToCodePageBytes(936, std::wstring(1, character));
    return bytes && bytes->size() == 2 && static_cast<unsigned char>((*bytes)[0]) >= 0xA1 &&
           static_cast<unsigned char>((*bytes)[1]) >= 0xA1;
}

TEST(CommonIdeographs, AreTheOnesThatCodePage932Gb2312OrBig5Holds) {
    // The conversions are there: else every ideograph would count as uncommon.
    ASSERT_TRUE(Holds(932, L'漢') && InGb2312(L'汉') && Holds(950, L'漢'));
    int differ = 0;
    for (char32_t code = 0x4E00; code <= 0x9FFF; ++code) {
        const auto character = static_cast<wchar_t>(code);
        const bool common = Holds(932, character) || InGb2312(character) || Holds(950, character);
        if (IsUncommonIdeograph(code) == common && ++differ <= 10) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(code)
                          << (common ? " is common" : " is uncommon");
        }
    }
    EXPECT_EQ(differ, 0);
}

TEST(CommonIdeographs, JudgeOnlyTheUnifiedIdeographs) {
    for (const char32_t other : {0x3042U, 0x3400U, 0x4DFFU, 0xA000U, 0xF929U, 0x20BB7U}) {
        EXPECT_FALSE(IsUncommonIdeograph(other)) << std::hex << static_cast<std::uint32_t>(other);
    }
    EXPECT_TRUE(HoldsUncommonIdeograph(L"A\x7B43"));  // 筃
    EXPECT_FALSE(HoldsUncommonIdeograph(L"遲ア铃"));  // JIS, and GB 2312
}

}  // namespace
}  // namespace tolvex::testing
