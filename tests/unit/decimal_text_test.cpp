// Whole numbers as decimal text.
#include <gtest/gtest.h>

#include <limits>

#include "platform/decimal_text.h"

namespace tolvex::testing {
namespace {

TEST(DecimalTextTest, WritesEveryDigitAndTheSign) {
    struct Case {
        long long number;
        const wchar_t* text;
    };
    // 10 and -90 would expose a lost trailing zero. The smallest long long has no positive
    // counterpart, so a conversion that simply negates its input would overflow on it.
    const Case cases[] = {
        {0, L"0"},
        {5, L"5"},
        {10, L"10"},
        {1234567890, L"1234567890"},
        {-1, L"-1"},
        {-90, L"-90"},
        {std::numeric_limits<long long>::max(), L"9223372036854775807"},
        {std::numeric_limits<long long>::min(), L"-9223372036854775808"},
    };
    // The number is added to the message because the cases share one loop and the failing line
    // alone would not tell them apart.
    for (const Case& c : cases) EXPECT_EQ(DecimalText(c.number), c.text) << c.number;
}

}  // namespace
}  // namespace tolvex::testing
