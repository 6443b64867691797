// The bytes of a settings file saved as UTF-16 LE with a byte-order mark, as Notepad's
// "Unicode" writes it.
#pragma once

#include <string>

namespace tolvex {

inline std::string Utf16File(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

}  // namespace tolvex
