// Display texts of value data by type, and of raw REG_DWORD bytes.
#include <gtest/gtest.h>

#include "registry/value_format.h"
#include "tests/support/world.h"

namespace tolvex::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks how the raw bytes of registry values become display text. FormatValue picks prefix and
// layout by the type number, FormatDwordText shows number bytes in a second layout, and
// HexPairsText gives plain byte pairs. The tests compare whole texts, including the spacing, which
// differs from type to type.
class ValueFormatTest : public ::testing::Test {
protected:
    World world;
    const Services& services = world.services;
};

TEST_F(ValueFormatTest, FormatValueShowsEachTypeWithItsPrefix) {
    struct Case {
        ByteArray data;
        std::int32_t type;
        std::wstring expected;
    };
    // For type 1 just one closing NUL is dropped, and data without one stays whole. In type 7 each
    // NUL becomes a space, the closing ones too. Type 4 takes any number of bytes, lowest first,
    // with two hex digits for each: 01 02 gives 0x0201, which is 513. Type -1 stands for a missing
    // value, and its data is ignored.
    const std::vector<Case> cases = {
        {Bytes{0x61, 0x62, 0x63, 0x00}, 1, L"REG_SZ abc"},
        {Bytes{0x61, 0x00, 0x00}, 1, std::wstring(L"REG_SZ a\0", 9)},
        {Bytes{0x61, 0x62}, 1, L"REG_SZ ab"},
        {Bytes{0x82, 0xA0, 0x00}, 1, L"REG_SZ あ"},
        {Bytes{'%', 'P', 'A', 'T', 'H', '%', 0x00}, 2, L"REG_EXPAND_SZ%PATH%"},
        {Bytes{0x61, 0x00, 0x62, 0x00, 0x00}, 7, L"REG_MULTI_SZ a b  "},
        {Bytes{0x0A, 0x00, 0x00, 0x00}, 4, L"REG_DWORD 0x0000000A (10)"},
        {Bytes{0xFF, 0xFF, 0xFF, 0xFF}, 4, L"REG_DWORD 0xFFFFFFFF (4294967295)"},
        {Bytes{0x01, 0x02}, 4, L"REG_DWORD 0x0201 (513)"},
        {Bytes{0, 0, 0, 0, 0, 0, 0, 0x01}, 4, L"REG_DWORD 0x0100000000000000 (72057594037927936)"},
        {Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0x01}, 4,
         L"REG_DWORD 0x010000000000000000 (18446744073709551616)"},
        // Summed in double precision: 2^56 - 1 does not fit in 53 bits and rounds up.
        {Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 4,
         L"REG_DWORD 0xFFFFFFFFFFFFFF (72057594037927936)"},
        {Bytes{0x01, 0xAB}, 3, L"01 AB"},
        {Bytes{0x01, 0xAB}, 0, L"REG_NONE 01 AB"},
        {Bytes{0x01, 0xAB}, 8, L"REG_RESOURCE_LIST01 AB"},
        {Bytes{0x01, 0xAB}, 11, L"Other Type01 AB"},
        {Bytes{0x00}, 3, L"00"},
        {Bytes{0x61, 0x00}, -1, L"存在しないキーです"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatValue(services, c.data, c.type), c.expected) << "type " << c.type;
    }
}

TEST_F(ValueFormatTest, FormatValueOfNoDataGivesThePrefixOrTheEmptyTexts) {
    struct Case {
        std::int32_t type;
        std::wstring expected;
    };
    // Text types show the bare prefix, a number counts as four zero bytes, and the other types
    // name a length of zero behind their prefix.
    const std::vector<Case> cases = {
        {1, L"REG_SZ "},
        {2, L"REG_EXPAND_SZ"},
        {7, L"REG_MULTI_SZ "},
        {4, L"REG_DWORD 0x00000000 (0)"},
        {3, L"長さ 0 のバイナリ値"},
        {0, L"REG_NONE 長さ 0 のバイナリ値"},
        {8, L"REG_RESOURCE_LIST長さ 0 のバイナリ値"},
        {-1, L"存在しないキーです"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatValue(services, std::nullopt, c.type), c.expected) << "type " << c.type;
    }
}

TEST_F(ValueFormatTest, FormatValueOfAHugeDwordStaysAWholeNumber) {
    Bytes bytes(200, 0);
    // Two digits for each of the 200 bytes.
    EXPECT_EQ(FormatValue(services, bytes, 4), L"REG_DWORD 0x" + std::wstring(400, L'0') + L" (0)");
    // The last byte is the highest: 1 there means 256^199, or 2^1592, beyond the double range that
    // ends just below 2^1024.
    bytes.back() = 1;
    const std::wstring text = FormatValue(services, bytes, 4);
    // Only the end is compared, the six characters behind the hex digits.
    EXPECT_EQ(text.substr(text.size() - 6), L" (inf)");
}

TEST_F(ValueFormatTest, FormatDwordTextReadsTheLowFourBytesAsSigned) {
    struct Case {
        std::string bytes;
        std::wstring expected;
    };
    // The hex part shows all bytes, the number only the low four: 01 00 00 00 05 gives
    // 0x0500000001 but 1. The sign needs the top bit of the fourth byte, so three bytes of FF stay
    // positive. Strings with zero bytes need their length given, or they would end at the first
    // one.
    const std::vector<Case> cases = {
        {std::string("\x0A\0\0\0", 4), L"0x0000000a(10)"},
        {"\xFF\xFF\xFF\xFF", L"0xffffffff(-1)"},
        {"\xFF\xFF\xFF", L"0xffffff(16777215)"},
        {std::string("\0\0\0\x80", 4), L"0x80000000(-2147483648)"},
        {"", L"0x(0)"},
        {std::string("\x01\0\0\0\x05", 5), L"0x0500000001(1)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDwordText(c.bytes), c.expected);
    }
}

TEST_F(ValueFormatTest, HexPairsTextKeepsStoredOrderInEitherCase) {
    EXPECT_EQ(HexPairsText(Bytes{0x01, 0xAB, 0xFF}, false), L"01 ab ff");
    EXPECT_EQ(HexPairsText(Bytes{0x01, 0xAB, 0xFF}, true), L"01 AB FF");
    EXPECT_EQ(HexPairsText(Bytes{}, false), L"");
}

}  // namespace
}  // namespace tolvex::testing
