/*
 * Walks code page 932 text a character at a time, with CharWidth setting the step for trimming,
 * comparison and searches. The walks start at the front because a byte met from the end could be a
 * character or the trail of one. Results are positions in the caller's text or views of it.
 */
#include "platform/portable/profile_chars.h"

namespace tolvex::profile {
namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t CharWidth(std::string_view text, std::size_t pos) {
    // A lead byte at the very end counts as one byte, so a walk never steps past the end.
    const bool pair = IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size();
    return pair ? 2 : 1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\x1A';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharWidth(text, pos)) {
        // For the bytes 0x81 0x20 0x20 end becomes 2: the first blank is a trail and stays, the
        // second goes.
        if (!IsBlank(text[pos])) end = pos + CharWidth(text, pos);
    }
    return text.substr(0, end);
}

std::string_view CutAtNul(std::string_view text) { return text.substr(0, text.find('\0')); }

bool NamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    std::size_t pos = 0;
    while (pos < a.size()) {
        // The widths of a serve for b too, since a lead byte equals only itself and a mismatch
        // returns at once.
        const std::size_t width = CharWidth(a, pos);
        if (width == 2) {
            if (a.substr(pos, 2) != b.substr(pos, 2)) return false;
        } else if (FoldAscii(a[pos]) != FoldAscii(b[pos])) {
            return false;
        }
        pos += width;
    }
    return true;
}

std::size_t FindFirstChar(std::string_view text, char c) {
    for (std::size_t pos = 0; pos < text.size(); pos += CharWidth(text, pos)) {
        if (text[pos] == c) return pos;
    }
    return std::string_view::npos;
}

std::size_t FindLastChar(std::string_view text, char c) {
    std::size_t found = std::string_view::npos;
    for (std::size_t pos = 0; pos < text.size(); pos += CharWidth(text, pos)) {
        if (text[pos] == c) found = pos;
    }
    return found;
}

}  // namespace tolvex::profile
