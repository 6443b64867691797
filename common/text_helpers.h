// Small tests and conversions of texts and paths.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"

namespace tolvex {

// The text before the first NUL: the empty text when the text begins with one, the whole
// text when it holds none.
std::wstring StripAtNull(const std::wstring& text);

// True when every character is one of the ASCII digits 0 to 9; the empty text passes.
// Full-width digits, signs, blanks and decimal points fail.
bool IsDigitsOnly(const std::wstring& text);

// Replaces the backslash sequences "\\" (a backslash), "\n" (LF), "\r" (CR), "\t" (TAB)
// and "\c" (a double quote). A NUL already in the text also becomes a backslash; any
// other sequence stays as it is.
std::wstring DecodeEscapes(const std::wstring& text);

// The extension of the file named after the path's last backslash: the text behind the
// last dot of that name, without the dot. The empty text when the path holds no
// backslash (even with a dot in it) or the file name holds no dot; a dot in a folder
// name does not count.
std::wstring FileExtension(const std::wstring& path);

// The length of the text in bytes in the ANSI code page.
std::int32_t AnsiByteLength(const Services& services, const std::wstring& text);

// True when the platform's locale-aware conversion turns the text into a signed 32-bit
// integer; false for any failure of the conversion.
bool IsLongNumber(const Services& services, const std::wstring& text);

}  // namespace tolvex
