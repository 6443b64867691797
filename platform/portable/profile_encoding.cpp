#include "platform/portable/profile_encoding.h"

#include <vector>

#include "platform/ansi_codec.h"

namespace tolvex::profile {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

using CodePoints = std::vector<char32_t>;

CodePoints DecodeUtf8(std::string_view bytes) {
    CodePoints out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        std::size_t used = 1;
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
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t high = unit(i);
        if (high >= 0xD800 && high < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                out.push_back(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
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
        unit(0xD800 + ((code - 0x10000) >> 10));
        unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
        unit(code);
    }
}

// wchar_t holds UTF-16 on Windows and whole code points elsewhere.
std::wstring ToWide(const CodePoints& codes) {
    std::wstring out;
    for (char32_t code : codes) {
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

std::string ToAnsi(const CodePoints& codes, const AnsiCodec* codec) {
    if (codec != nullptr) return codec->ToAnsi(ToWide(codes));
    std::string out;
    for (char32_t code : codes) out += code < 0x80 ? static_cast<char>(code) : '?';
    return out;
}

}  // namespace

DecodedFile DecodeFile(std::string_view bytes, const AnsiCodec* codec) {
    if (bytes.starts_with(kUtf8Mark)) {
        return {Encoding::Utf8, ToAnsi(DecodeUtf8(bytes.substr(kUtf8Mark.size())), codec)};
    }
    if (bytes.starts_with(kUtf16LeMark)) {
        return {Encoding::Utf16Le, ToAnsi(DecodeUtf16(bytes.substr(2), false), codec)};
    }
    if (bytes.starts_with(kUtf16BeMark)) {
        return {Encoding::Utf16Be, ToAnsi(DecodeUtf16(bytes.substr(2), true), codec)};
    }
    return {Encoding::Ansi, std::string(bytes)};
}

std::optional<std::string> EncodeFile(std::string_view text, Encoding encoding,
                                      const AnsiCodec* codec) {
    if (encoding == Encoding::Ansi) return std::string(text);
    if (codec == nullptr) return std::nullopt;
    const CodePoints codes = FromWide(codec->FromAnsi(text));
    std::string out(encoding == Encoding::Utf8      ? kUtf8Mark
                    : encoding == Encoding::Utf16Le ? kUtf16LeMark
                                                    : kUtf16BeMark);
    for (char32_t code : codes) {
        if (encoding == Encoding::Utf8) {
            AppendUtf8(out, code);
        } else {
            AppendUtf16(out, code, encoding == Encoding::Utf16Be);
        }
    }
    return out;
}

}  // namespace tolvex::profile
