/*
 * Prepares a value or default as a view and then copies it out. The two trimming functions only
 * narrow the view, so their results live no longer than the caller's text.
 */
#include "platform/portable/profile_value.h"

#include <cstring>

#include "platform/portable/profile_chars.h"

namespace tolvex::profile {

std::string_view TrimDefault(std::string_view text) {
    while (text.size() > 1 && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Quotes are ASCII bytes, which are never trail bytes.
std::string_view StripQuotes(std::string_view text) {
    // A lone quote is both first and last character and would otherwise match itself and vanish.
    if (text.size() < 2) return text;
    const char quote = text.front();
    if ((quote != '"' && quote != '\'') || text.back() != quote) return text;
    return text.substr(1, text.size() - 2);
}

std::uint32_t CopyToBuffer(std::string_view text, char* buffer, std::uint32_t size) {
    // Nothing may be written here, and size - 1 would wrap around.
    if (size == 0) return 0;
    const std::size_t room = size - 1;
    std::size_t copied = 0;
    while (copied < text.size()) {
        // Steps by whole characters. With size 4 and two double-byte characters, the second would
        // need 4 bytes of 3, so 2 are copied and 3 is returned.
        const std::size_t width = CharWidth(text, copied);
        if (copied + width > room) {
            std::memcpy(buffer, text.data(), copied);
            buffer[room] = '\0';
            return static_cast<std::uint32_t>(room);
        }
        copied += width;
    }
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<std::uint32_t>(copied);
}

}  // namespace tolvex::profile
