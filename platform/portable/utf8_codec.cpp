/*
 * Lets UTF-8 stand in as the ANSI code page by building the codec interface on the profile code's
 * Unicode functions. Wide text is read one code point at a time by CodePointAt, which joins halves
 * and replaces what is not valid, and each result is appended as UTF-8. The way back decodes to
 * code points and then widens them for the platform.
 */
#include "platform/portable/utf8_codec.h"

#include "platform/portable/profile_unicode.h"
#include "platform/utf8_whole_length.h"

namespace tolvex {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighHalf(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowHalf(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The code point that starts at the position, and how many units it takes; a lone half
// or a value beyond Unicode gives U+FFFD.
char32_t CodePointAt(std::wstring_view text, std::size_t at, std::size_t& units) {
    const auto unit = static_cast<char32_t>(text[at]);
    units = 1;
    // Pairs are joined whatever the size of wchar_t, so UTF-16 halves held in wider units also
    // give one character.
    if (IsHighHalf(unit) && at + 1 < text.size() &&
        IsLowHalf(static_cast<char32_t>(text[at + 1]))) {
        units = 2;
        return 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(text[at + 1]) - 0xDC00);
    }
    // A proper pair has returned above, so a half that gets here stands alone.
    if (IsHighHalf(unit) || IsLowHalf(unit) || unit > 0x10FFFF) return kReplacement;
    return unit;
}

class Utf8Codec final : public AnsiCodec {
public:
    AnsiText ToAnsiText(std::wstring_view text) const override {
        AnsiText out;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t units = 1;
            const char32_t code = CodePointAt(text, at, units);
            // A U+FFFD that was already in the text converts as itself and is no loss; only one
            // put in place of another unit clears the flag.
            if (code == kReplacement && text[at] != static_cast<wchar_t>(kReplacement)) {
                out.lossless = false;
            }
            profile::AppendUtf8(out.bytes, code);
            // Moves past both halves of a pair, so the low one is not read again as a lone half.
            at += units;
        }
        return out;
    }

    std::wstring FromAnsi(std::string_view bytes) const override {
        return profile::ToWide(profile::DecodeUtf8(bytes));
    }

    std::size_t WholeCharactersLength(std::string_view bytes) const override {
        return Utf8WholeCharactersLength(bytes);
    }
};

}  // namespace

std::unique_ptr<AnsiCodec> MakeUtf8AnsiCodec() { return std::make_unique<Utf8Codec>(); }

}  // namespace tolvex
