/*
 * Converts between encoded bytes, code points and wide text, with code points as the common form
 * in the middle. The decoders walk a whole byte string and collect code points, while the Append
 * functions add one code point to a string the caller owns, without a byte-order mark. Code points
 * from 0x10000 up need two UTF-16 units, which the wide functions use only where wchar_t has two
 * bytes.
 */
#include "platform/portable/profile_unicode.h"

namespace tolvex::profile {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence a UTF-8 byte starts; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF are continuation bytes, which cannot start a sequence.
    if (lead < 0xC0) return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

CodePoints DecodeUtf8(std::string_view bytes) {
    CodePoints out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0) {
            out.push_back(kReplacement);
            ++pos;
            continue;
        }
        // The shifted mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        std::size_t used = 1;
        // Stops at the end of the input or at the first byte that is no continuation. That byte is
        // not consumed, so a cut sequence gives one replacement and the character behind it is
        // still decoded.
        while (used < length && pos + used < bytes.size() &&
               (static_cast<unsigned char>(bytes[pos + used]) & 0xC0) == 0x80) {
            code = (code << 6) | (static_cast<unsigned char>(bytes[pos + used]) & 0x3F);
            ++used;
        }
        out.push_back(used == length ? code : kReplacement);
        pos += used;
    }
    return out;
}

CodePoints DecodeUtf16(std::string_view bytes, bool bigEndian) {
    CodePoints out;
    auto unit = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    // Needs both bytes of a unit, so a single byte left at the end is not read.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t high = unit(i);
        if (high >= 0xD800 && high < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half carries ten bits above the 0x10000 offset: D83D DE00 gives 0x10000 +
                // 0xF400 + 0x200 = 0x1F600.
                out.push_back(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
                // Skips the low half; the loop's own step passes the high one.
                i += 2;
                continue;
            }
        }
        out.push_back(high);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    // The number of continuation bytes, which also picks the lead byte's mark. 0x20AC has two: the
    // lead is 0xE0 | 2 = E2, then 82 and AC follow, highest bits first.
    const int trail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    const unsigned char marks[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(marks[trail] | (code >> (6 * trail)));
    for (int i = trail - 1; i >= 0; --i) {
        out += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
    }
}

void AppendUtf16(std::string& out, char32_t code, bool bigEndian) {
    auto unit = [&](char32_t value) {
        const char high = static_cast<char>(value >> 8);
        const char low = static_cast<char>(value & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    if (code >= 0x10000) {
        // For 0x1F600 the remainder is 0xF600: its upper bits 0x3D give D83D, its lower ten bits
        // 0x200 give DE00.
        unit(0xD800 + ((code - 0x10000) >> 10));
        unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
        unit(code);
    }
}

std::wstring ToWide(const CodePoints& codes) {
    std::wstring out;
    for (char32_t code : codes) {
        // With a wider wchar_t the code point is stored whole, so the result's length depends on
        // the platform.
        if (sizeof(wchar_t) == 2 && code >= 0x10000) {
            out += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<wchar_t>(code);
        }
    }
    return out;
}

CodePoints FromWide(std::wstring_view text) {
    CodePoints out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto unit = static_cast<char32_t>(text[i]);
        if (sizeof(wchar_t) == 2 && unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size()) {
            out.push_back(0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            out.push_back(unit);
        }
    }
    return out;
}

}  // namespace tolvex::profile
