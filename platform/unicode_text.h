// Code points in wide text and in UTF-8 and UTF-16 bytes: the units that settings files
// with a byte-order mark and the code page 65001 conversion are written in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvex {

inline bool IsHighHalf(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
inline bool IsLowHalf(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The character of a pair of UTF-16 halves.
inline char32_t JoinHalves(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// The character as wchar_t holds it: two UTF-16 units on Windows, one elsewhere.
inline void AppendWide(std::wstring& out, char32_t code) {
    if (sizeof(wchar_t) == 2 && code >= 0x10000) {
        out += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
        out += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
        out += static_cast<wchar_t>(code);
    }
}

// The code point at the position of wide text, and how many units it takes; a lone
// UTF-16 half comes as it is.
inline char32_t WideCodePointAt(std::wstring_view text, std::size_t at, std::size_t& units) {
    const auto unit = static_cast<char32_t>(text[at]);
    units = 1;
    if (sizeof(wchar_t) == 2 && IsHighHalf(unit) && at + 1 < text.size() &&
        IsLowHalf(static_cast<char32_t>(text[at + 1]))) {
        units = 2;
        return JoinHalves(unit, static_cast<char32_t>(text[at + 1]));
    }
    return unit;
}

inline void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int trail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned char kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLeadMarks[trail] | (code >> (6 * trail)));
    for (int at = trail - 1; at >= 0; --at) {
        out += static_cast<char>(0x80 | ((code >> (6 * at)) & 0x3F));
    }
}

// A character beyond U+FFFF as its pair of halves.
inline void AppendUtf16(std::string& out, char32_t code, bool bigEndian) {
    const auto unit = [&](char32_t value) {
        const char high = static_cast<char>(value >> 8);
        const char low = static_cast<char>(value & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    if (code >= 0x10000) {
        unit(0xD800 + ((code - 0x10000) >> 10));
        unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
        unit(code);
    }
}

}  // namespace tolvex
