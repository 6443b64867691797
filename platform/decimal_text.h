// Whole numbers as decimal text, without the C library's formatted output: the standard's
// std::to_wstring goes through it, and in a statically linked program it weighs more than
// the code that calls it. Every module writes its numbers with this one helper.
#pragma once

#include <string>

namespace tolvex {

// The number in decimal digits, with a leading '-' when it is negative: 0, 42, -7.
inline std::wstring DecimalText(long long number) {
    // The digits from the last one up, of the magnitude as unsigned, which holds that of
    // the smallest long long too.
    const auto bits = static_cast<unsigned long long>(number);
    unsigned long long magnitude = number < 0 ? 0ULL - bits : bits;
    std::wstring text;
    do {
        text.insert(text.begin(), static_cast<wchar_t>(L'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0) text.insert(text.begin(), L'-');
    return text;
}

}  // namespace tolvex
