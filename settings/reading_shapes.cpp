#include "settings/reading_shapes.h"

#include <algorithm>
#include <cstddef>

namespace tolvex {
namespace {

constexpr std::uint32_t kSimplifiedChineseCodePage = 936;

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

bool IsLatin1Letter(wchar_t c) {
    return (c >= L'\xC0' && c <= L'\xFF' && c != L'\xD7' && c != L'\xF7') || c == L'\x152' ||
           c == L'\x153' || c == L'\x160' || c == L'\x161' || c == L'\x178' || c == L'\x17D' ||
           c == L'\x17E';
}

// Text of a single-byte code page of Latin letters: each character beyond ASCII is a
// letter in a word, in a run of at most two beside an ASCII letter ("Größe"). Japanese,
// Chinese or UTF-8 read in it gives runs of symbols and capitals ("ƒ|ƒX", "¸´ÖÆ").
bool HasLatinShape(std::wstring_view text) {
    constexpr std::size_t kLongestRun = 2;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] < 0x80) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < text.size() && IsLatin1Letter(text[at])) ++at;
        const bool besideAscii = (start > 0 && IsAsciiLetter(text[start - 1])) ||
                                 (at < text.size() && IsAsciiLetter(text[at]));
        if (at == start || at - start > kLongestRun || !besideAscii) return false;
    }
    return true;
}

// Text of code page 936 as Chinese is written: each pair of bytes a character of GB 2312,
// both bytes A1 to FE. The pairs of its extensions hold rare characters, which Japanese
// and UTF-8 read in it yield.
bool HasGb2312Shape(std::string_view bytes) {
    const auto inGb2312 = [](unsigned char byte) { return byte >= 0xA1 && byte <= 0xFE; };
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) continue;
        if (at + 1 >= bytes.size() || !inGb2312(lead) ||
            !inGb2312(static_cast<unsigned char>(bytes[at + 1]))) {
            return false;
        }
        ++at;
    }
    return true;
}

bool IsHalfWidthKatakana(wchar_t c) { return c >= L'\xFF61' && c <= L'\xFF9F'; }

bool IsIdeograph(wchar_t c) { return c >= L'\x4E00' && c <= L'\x9FFF'; }

}  // namespace

bool IsDoubleByteCodePage(std::uint32_t codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

bool HalfWidthAfterLowercase(std::wstring_view text) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (IsHalfWidthKatakana(text[at]) && text[at - 1] >= L'a' && text[at - 1] <= L'z') {
            return true;
        }
    }
    return false;
}

bool LooksLikeUtf8In932(std::wstring_view text) {
    constexpr std::ptrdiff_t kMostKanjiBeforeHalfWidth = 1;
    std::ptrdiff_t kanjiBeforeHalfWidth = 0;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (IsHalfWidthKatakana(text[at]) && IsIdeograph(text[at - 1])) ++kanjiBeforeHalfWidth;
    }
    return HalfWidthAfterLowercase(text) || kanjiBeforeHalfWidth > kMostKanjiBeforeHalfWidth;
}

bool HasTheShapeOf(std::uint32_t codePage, std::string_view bytes, std::wstring_view text) {
    if (codePage == kSimplifiedChineseCodePage) return HasGb2312Shape(bytes);
    return IsDoubleByteCodePage(codePage) || HasLatinShape(text);
}

bool HoldsKana(std::wstring_view text) {
    constexpr std::ptrdiff_t kKanaThatTellUtf8 = 2;
    return std::count_if(text.begin(), text.end(), [](wchar_t c) {
               return c >= L'\x3041' && c <= L'\x30FF';
           }) >= kKanaThatTellUtf8;
}

}  // namespace tolvex
