// The conversion of text to a signed 32-bit integer: what every build accepts, and
// where the platform's locale-aware conversion on Windows accepts more than the
// portable one of the native build.
#include <gtest/gtest.h>

#include "platform/number_parser.h"
#include "platform/portable/portable_number_parser.h"

namespace tolvex::testing {
namespace {

using Result = std::optional<std::int32_t>;

struct Case {
    std::wstring text;
    Result portable;
    // What Windows' conversion (VarI4FromStr, Japanese locale) gives.
    Result windows;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {L"0", 0, 0},
        {L"2147483647", 2147483647, 2147483647},
        {L"-2147483648", -2147483647 - 1, -2147483647 - 1},
        {L"+15", 15, 15},
        {L"-007", -7, -7},
        {L" 42 ", 42, 42},
        {L"\t42", 42, 42},
        {L"2147483648", std::nullopt, std::nullopt},
        {L"-2147483649", std::nullopt, std::nullopt},
        {L"99999999999999999999", std::nullopt, std::nullopt},
        {L"", std::nullopt, std::nullopt},
        {L" ", std::nullopt, std::nullopt},
        {L"abc", std::nullopt, std::nullopt},
        {L"12x", std::nullopt, std::nullopt},
        {L"-", std::nullopt, std::nullopt},
        {L"1 2", std::nullopt, std::nullopt},
        {L"--1", std::nullopt, std::nullopt},
        {L"0x10", std::nullopt, std::nullopt},
        // Windows accepts more: blanks after the sign, thousands separators, fractions
        // rounded half to even, exponents and the &H hexadecimal form.
        {L"- 1", std::nullopt, -1},
        {L"1,000", std::nullopt, 1000},
        {L"1.5", std::nullopt, 2},
        {L"2.5", std::nullopt, 2},
        {L"-1.5", std::nullopt, -2},
        {L"1e3", std::nullopt, 1000},
        {L"&HFF", std::nullopt, 255},
    };
    return cases;
}

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

TEST(NumberParserContractTest, SystemConversionOfThisBuild) {
    const std::unique_ptr<NumberParser> parser = MakeSystemNumberParser();
    for (const Case& c : Cases()) {
        EXPECT_EQ(parser->ParseInt32(c.text), kWindows ? c.windows : c.portable)
            << "\"" << c.text << "\"";
    }
}

TEST(NumberParserContractTest, PortableConversion) {
    const PortableNumberParser parser;
    for (const Case& c : Cases()) {
        EXPECT_EQ(parser.ParseInt32(c.text), c.portable) << "\"" << c.text << "\"";
    }
}

}  // namespace
}  // namespace tolvex::testing
