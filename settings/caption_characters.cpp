#include "settings/caption_characters.h"

#include <algorithm>
#include <iterator>

#include "platform/unicode_text.h"

namespace tolvex {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Sorted; each block named by what a caption takes from it.
constexpr Range kCaptionRanges[] = {
    {0x0001, 0x007F},    // ASCII, and the blanks and line ends around values
    {0x00A0, 0x017F},    // Latin-1 letters and symbols, Latin Extended-A
    {0x0370, 0x04FF},    // Greek and Cyrillic, which code page 932 holds
    {0x2000, 0x27BF},    // punctuation, currency, letterlike, arrows, math, shapes, dingbats
    {0x2B00, 0x2BFF},    // symbols and arrows, such as U+2B50 STAR
    {0x3000, 0x30FF},    // CJK punctuation, hiragana, katakana
    {0x31F0, 0x31FF},    // small katakana
    {0x3200, 0x33FF},    // enclosed and compatibility CJK, such as U+3231 and U+3349
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE00, 0xFE0F},    // variation selectors of emoji
    {0xFF01, 0xFFEF},    // full-width and half-width forms
    {0x1F000, 0x1FAFF},  // emoji and pictographs
};

// ASCII but NUL, kana and the unified ideographs: the blocks that most characters of a
// settings file are in, told before the search.
inline bool IsInCommonBlock(char32_t code) {
    return (code - 1 < 0x7F) || (code - 0x4E00 <= 0x9FFF - 0x4E00) ||
           (code - 0x3000 <= 0x30FF - 0x3000);
}

}  // namespace

bool IsCaptionCharacter(char32_t code) {
    if (IsInCommonBlock(code)) return true;
    const Range* after =
        std::upper_bound(std::begin(kCaptionRanges), std::end(kCaptionRanges), code,
                         [](char32_t value, const Range& range) { return value < range.first; });
    return after != std::begin(kCaptionRanges) && code <= std::prev(after)->last;
}

bool IsInvisibleControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x200B ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool HoldsOnlyCaptionCharacters(std::wstring_view text) {
    std::size_t units = 1;
    for (std::size_t at = 0; at < text.size(); at += units) {
        units = 1;
        if (IsInCommonBlock(static_cast<char32_t>(text[at]))) continue;
        if (!IsCaptionCharacter(WideCodePointAt(text, at, units))) return false;
    }
    return true;
}

bool Characters::Next(char32_t& code) {
    if (at_ >= text_.size()) return false;
    code = static_cast<char32_t>(text_[at_++]);
    if (sizeof(wchar_t) == 2 && code >= 0xD800 && code < 0xDC00 && at_ < text_.size()) {
        const auto low = static_cast<char32_t>(text_[at_]);
        if (low >= 0xDC00 && low < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            ++at_;
        }
    }
    return true;
}

}  // namespace tolvex
