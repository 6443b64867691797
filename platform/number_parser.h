// The platform's locale-aware conversion of text to a signed 32-bit integer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace tolvex {

class NumberParser {
public:
    virtual ~NumberParser() = default;

    // The number the text stands for, or no value when the text is no number or lies
    // outside the 32-bit range.
    virtual std::optional<std::int32_t> ParseInt32(std::wstring_view text) const = 0;
};

// The conversion of the system this build runs on.
std::unique_ptr<NumberParser> MakeSystemNumberParser();

}  // namespace tolvex
