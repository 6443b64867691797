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
// The code page conversion takes any byte behind a lead byte as its trail, a blank or a
// line end too.
std::size_t CharWidth(std::string_view text, std::size_t pos);
// The blanks the profile functions trim: ASCII white space and the end-of-file mark.
bool IsBlank(char c);
// A blank that is a lead byte's trail stays.
std::string_view TrimBlanks(std::string_view text);
// The text before its first NUL: names and values are C strings to the profile functions.
std::string_view CutAtNul(std::string_view text);
// Equal names: the same characters, ASCII letters compared without regard to case.
bool NamesEqual(std::string_view a, std::string_view b);
// The position of the first or the last single-byte character c, or npos.
std::size_t FindFirstChar(std::string_view text, char c);
std::size_t FindLastChar(std::string_view text, char c);

}  // namespace tolvex::profile
