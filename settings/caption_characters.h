// What a caption holds: the characters that a menu entry of this program is written in,
// by which a reading of a settings file is told plausible, and the invisible ones that
// must never reach the Explorer.
#pragma once

#include <cstddef>
#include <string_view>

namespace tolvex {

// Kana, CJK ideographs, ASCII, Latin letters of the Latin-1 and Latin Extended-A blocks,
// Greek and Cyrillic, Hangul, full-width and half-width forms, punctuation and symbols,
// emoji, and the blanks and line ends of a file. Not: C1 controls, private use, lone
// UTF-16 halves, U+FFFD, and scripts that a caption of a Japanese program does not use
// but a wrong reading yields, such as Saurashtra, Samaritan or CJK Extension A.
bool IsCaptionCharacter(char32_t code);

// C0 and C1 controls, DEL, the zero width space and the direction controls U+202A to
// U+202E and U+2066 to U+2069: characters that are not shown, or that make an entry read
// otherwise than it is written (a right-to-left override reverses it).
bool IsInvisibleControl(char32_t code);

// Whether every character of the text is one a caption holds.
bool HoldsOnlyCaptionCharacters(std::wstring_view text);

// The text's characters one by one: a pair of UTF-16 halves, where wchar_t holds UTF-16
// units, is one character.
class Characters {
public:
    explicit Characters(std::wstring_view text) : text_(text) {}
    // The next character; false at the end.
    bool Next(char32_t& code);

private:
    std::wstring_view text_;
    std::size_t at_ = 0;
};

}  // namespace tolvex
