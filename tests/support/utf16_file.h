// The bytes of a settings file saved as UTF-16 LE with a byte-order mark, as Notepad's
// "Unicode" writes it, or as UTF-16 BE ("Unicode big endian").
#pragma once

#include <string>

namespace tolvex {

inline std::string Utf16File(const std::u16string& text, bool bigEndian = false) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : text) {
        const char high = static_cast<char>(c >> 8);
        const char low = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

}  // namespace tolvex
