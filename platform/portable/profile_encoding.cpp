/*
 * Converts between a file's bytes and the ANSI text that the profile code edits. A byte-order mark
 * selects the decoder, and the resulting code points go through the codec to ANSI. EncodeFile runs
 * the same path backwards, given the encoding that DecodeFile reported, and puts the mark back in
 * front. Bytes without a mark pass unchanged both ways and need no codec.
 */
#include "platform/portable/profile_encoding.h"

#include "platform/ansi_codec.h"
#include "platform/portable/profile_unicode.h"

namespace tolvex::profile {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

std::string ToAnsi(const CodePoints& codes, const AnsiCodec* codec) {
    if (codec != nullptr) return codec->ToAnsi(ToWide(codes));
    std::string out;
    // Each code point from 0x80 up gives one '?', however many bytes it took in the file.
    for (char32_t code : codes) out += code < 0x80 ? static_cast<char>(code) : '?';
    return out;
}

}  // namespace

std::optional<MarkedText> DecodeMarkedFile(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) {
        // The mark is cut off before decoding; otherwise it would become a character in front of
        // the first line.
        return MarkedText{Encoding::Utf8, DecodeUtf8(bytes.substr(kUtf8Mark.size()))};
    }
    if (bytes.starts_with(kUtf16LeMark)) {
        return MarkedText{Encoding::Utf16Le, DecodeUtf16(bytes.substr(2), false)};
    }
    if (bytes.starts_with(kUtf16BeMark)) {
        return MarkedText{Encoding::Utf16Be, DecodeUtf16(bytes.substr(2), true)};
    }
    return std::nullopt;
}

DecodedFile DecodeFile(std::string_view bytes, const AnsiCodec* codec) {
    if (const auto marked = DecodeMarkedFile(bytes)) {
        return {marked->encoding, ToAnsi(marked->codes, codec)};
    }
    return {Encoding::Ansi, std::string(bytes)};
}

std::optional<std::string> EncodeFile(std::string_view text, Encoding encoding,
                                      const AnsiCodec* codec) {
    if (encoding == Encoding::Ansi) return std::string(text);
    // Refuses before any output is built, so a caller gets either the whole file or nothing.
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
