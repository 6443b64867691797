// Byte-level text rules of the profile reader, for text in code page 932: blanks, names
// compared without regard to ASCII letter case, and character-aware searches that never
// take a double-byte character's trail byte for a character of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace tolvex::profile {

// A lead byte of a double-byte character in code page 932.
bool IsLeadByte(unsigned char byte);
// The number of bytes of the character at pos: 2 for a lead byte with a byte behind it.
std::size_t CharWidth(std::string_view text, std::size_t pos);
// The blanks the profile functions trim: ASCII white space and the end-of-file mark.
bool IsBlank(char c);
std::string_view TrimBlanks(std::string_view text);
// Equal names: the same characters, ASCII letters compared without regard to case.
bool NamesEqual(std::string_view a, std::string_view b);
// The position of the last single-byte character c, or npos.
std::size_t FindLastChar(std::string_view text, char c);

}  // namespace tolvex::profile
