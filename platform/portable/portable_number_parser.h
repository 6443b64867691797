// Conversion of text to a signed 32-bit integer that holds on every system: a plain
// decimal integer.
#pragma once

#include "platform/number_parser.h"

namespace tolvex {

// Accepts blanks (spaces and tabs) around the number, one optional sign ("+" or "-")
// directly before the decimal digits, and nothing else: no thousands separators,
// fractions, exponents or hexadecimal forms. Values outside -2147483648 to 2147483647
// give no value.
class PortableNumberParser final : public NumberParser {
public:
    std::optional<std::int32_t> ParseInt32(std::wstring_view text) const override;
};

}  // namespace tolvex
