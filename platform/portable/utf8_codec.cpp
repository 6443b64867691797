#include "platform/portable/utf8_codec.h"

#include "platform/unicode_text.h"
#include "platform/utf8_whole_length.h"

namespace tolvex {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence a UTF-8 byte starts; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Each malformed sequence, as far as it goes, becomes U+FFFD.
std::wstring DecodeUtf8(std::string_view bytes) {
    std::wstring out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0) {
            AppendWide(out, kReplacement);
            ++pos;
            continue;
        }
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        std::size_t used = 1;
        while (used < length && pos + used < bytes.size() &&
               (static_cast<unsigned char>(bytes[pos + used]) & 0xC0) == 0x80) {
            code = (code << 6) | (static_cast<unsigned char>(bytes[pos + used]) & 0x3F);
            ++used;
        }
        AppendWide(out, used == length ? code : kReplacement);
        pos += used;
    }
    return out;
}

class Utf8Codec final : public AnsiCodec {
public:
    // A lone UTF-16 half or a value beyond Unicode becomes U+FFFD and is reported lost.
    AnsiText ToAnsiText(std::wstring_view text) const override {
        AnsiText out;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t units = 1;
            char32_t code = WideCodePointAt(text, at, units);
            if (IsHighHalf(code) || IsLowHalf(code) || code > 0x10FFFF) {
                code = kReplacement;
                out.lossless = false;
            }
            AppendUtf8(out.bytes, code);
            at += units;
        }
        return out;
    }

    std::wstring FromAnsi(std::string_view bytes) const override { return DecodeUtf8(bytes); }

    std::size_t WholeCharactersLength(std::string_view bytes) const override {
        return Utf8WholeCharactersLength(bytes);
    }
};

}  // namespace

std::unique_ptr<AnsiCodec> MakeUtf8AnsiCodec() { return std::make_unique<Utf8Codec>(); }

}  // namespace tolvex
