// UTF-8 and UTF-16 bytes to code points and back, for settings files with a byte-order
// mark; wide text as the platform's wchar_t holds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvex::profile {

using CodePoints = std::vector<char32_t>;

// Malformed sequences become U+FFFD.
CodePoints DecodeUtf8(std::string_view bytes);
CodePoints DecodeUtf16(std::string_view bytes, bool bigEndian);
void AppendUtf8(std::string& out, char32_t code);
void AppendUtf16(std::string& out, char32_t code, bool bigEndian);
// wchar_t holds UTF-16 on Windows and whole code points elsewhere.
std::wstring ToWide(const CodePoints& codes);
CodePoints FromWide(std::wstring_view text);

}  // namespace tolvex::profile
