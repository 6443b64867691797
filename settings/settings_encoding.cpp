#include "settings/settings_encoding.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/unicode_text.h"

namespace tolvex {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr wchar_t kUnreadable = L'?';

// Japanese, simplified and traditional Chinese and Korean: code pages of two bytes a
// character, whose pairs can also be valid UTF-8.
bool IsDoubleByteCodePage(std::uint32_t codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

struct Utf8Reading {
    std::wstring text;
    bool valid = true;
    // Characters beyond ASCII, and whether each of them took two bytes.
    bool beyondAscii = false;
    bool twoBytesEach = true;
};

// A sequence of UTF-8 bytes: how many bytes it takes, and whether they form a character
// (no overlong form, no UTF-16 half, none beyond U+10FFFF). Bytes that form none count as
// far as they could still have formed one, as the platform counts them.
struct Sequence {
    std::size_t length;
    bool valid;
};

// The range that the byte behind the lead may take.
bool FitsSecond(unsigned char lead, unsigned char second) {
    if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
    if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
    if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
    return (second & 0xC0) == 0x80;
}

Sequence SequenceAt(std::string_view bytes, std::size_t pos) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return {1, true};
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0) return {1, false};
    std::size_t at = pos + 1;
    while (at < pos + length && at < bytes.size() &&
           (at == pos + 1 ? FitsSecond(lead, byte(at)) : (byte(at) & 0xC0) == 0x80)) {
        ++at;
    }
    return {at - pos, at == pos + length};
}

// With stopAtInvalid, the reading ends at the first bytes that form no character, where
// the caller reads the file otherwise.
Utf8Reading ReadUtf8(std::string_view bytes, bool stopAtInvalid) {
    Utf8Reading out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto [length, valid] = SequenceAt(bytes, pos);
        if (!valid) {
            out.valid = false;
            if (stopAtInvalid) return out;
            out.text += kUnreadable;
            pos += length;
            continue;
        }
        auto code = static_cast<char32_t>(static_cast<unsigned char>(bytes[pos]));
        if (length > 1) {
            code &= 0x7F >> length;
            for (std::size_t at = pos + 1; at < pos + length; ++at) {
                code = (code << 6) | (static_cast<unsigned char>(bytes[at]) & 0x3F);
            }
            out.beyondAscii = true;
            out.twoBytesEach = out.twoBytesEach && length == 2;
        }
        AppendWide(out.text, code);
        pos += length;
    }
    return out;
}

// Units of two bytes; a pair of halves is one character, a lone half stays as it is, as
// the platform keeps it. A last odd byte is not read. A wchar_t of two bytes holds the
// units as they are; a wider one holds a pair as its character.
SettingsText ReadUtf16(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](std::size_t at) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    SettingsText out{std::wstring(bytes.size() / 2, L'\0'), bytes.size() % 2 == 0,
                     bigEndian ? SettingsEncoding::Utf16Be : SettingsEncoding::Utf16Le};
    std::size_t put = 0;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        char32_t code = unit(at);
        if (sizeof(wchar_t) > 2 && IsHighHalf(code) && at + 3 < bytes.size() &&
            IsLowHalf(unit(at + 2))) {
            code = JoinHalves(code, unit(at + 2));
            at += 2;
        }
        out.text[put++] = static_cast<wchar_t>(code);
    }
    out.text.resize(put);
    return out;
}

SettingsText ReadInSystemCodePage(std::string_view bytes, const SystemInfo& system) {
    SystemCodePageText read = system.FromAnsiCodePage(bytes);
    return {std::move(read.text), read.whole, SettingsEncoding::SystemCodePage};
}

}  // namespace

SettingsText DecodeSettingsFile(std::string_view bytes, const SystemInfo& system) {
    if (bytes.starts_with(kUtf16LeMark)) return ReadUtf16(bytes.substr(2), false);
    if (bytes.starts_with(kUtf16BeMark)) return ReadUtf16(bytes.substr(2), true);
    if (bytes.starts_with(kUtf8Mark)) {
        Utf8Reading read = ReadUtf8(bytes.substr(kUtf8Mark.size()), false);
        return {std::move(read.text), read.valid, SettingsEncoding::Utf8Marked};
    }
    Utf8Reading utf8 = ReadUtf8(bytes, true);
    if (!utf8.valid) return ReadInSystemCodePage(bytes, system);
    // Two-byte sequences, such as Latin letters, that a double-byte code page also reads
    // cleanly, as pairs of half-width katakana: which the file means, its bytes cannot
    // tell. Japanese takes three bytes a character in UTF-8 and counts as UTF-8.
    if (utf8.beyondAscii && utf8.twoBytesEach && IsDoubleByteCodePage(system.AnsiCodePage())) {
        SystemCodePageText codePage = system.FromAnsiCodePage(bytes);
        if (codePage.whole && codePage.text != utf8.text) {
            return {std::move(codePage.text), false, SettingsEncoding::SystemCodePage};
        }
    }
    return {std::move(utf8.text), true, SettingsEncoding::Utf8};
}

}  // namespace tolvex
