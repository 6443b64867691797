// Code page 932 conversion with iconv, for the native build. It gives what Windows gives
// without best fit: a character counts as held only when its bytes convert back to it, so
// the look-alikes that iconv maps one way (U+301C WAVE DASH to the bytes of U+FF5E) become
// '?', as characters outside the code page do. Other code pages are read with iconv's
// tables of the same number.
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/ansi_codec.h"
#include "platform/system_info.h"

namespace tolvex {
namespace {

// What Windows puts for a character or a byte sequence that the other side cannot hold.
constexpr char kDefaultAnsiChar = '?';
constexpr wchar_t kDefaultWideChar = 0x30FB;

// Single bytes that Windows' code page 932 maps and iconv's does not.
struct ByteMapping {
    unsigned char byte;
    wchar_t character;
};
constexpr ByteMapping kWindowsOnlyBytes[] = {
    {0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3}};

const ByteMapping* FindByte(unsigned char byte) {
    for (const ByteMapping& mapping : kWindowsOnlyBytes) {
        if (mapping.byte == byte) return &mapping;
    }
    return nullptr;
}

const ByteMapping* FindCharacter(wchar_t character) {
    for (const ByteMapping& mapping : kWindowsOnlyBytes) {
        if (mapping.character == character) return &mapping;
    }
    return nullptr;
}

// Windows converts UTF-16, where a character beyond U+FFFF takes two units, each of which
// becomes a default character.
std::string DefaultCharsFor(wchar_t character) {
    const bool beyondBmp = static_cast<std::uint32_t>(character) > 0xFFFF;
    return std::string(beyondBmp ? 2 : 1, kDefaultAnsiChar);
}

class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        // iconv_open reports failure with the handle (iconv_t)-1.
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " +
                                     to);
        }
    }
    ~IconvHandle() { iconv_close(handle_); }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    // Converts as much as possible; returns false at an unconvertible input sequence.
    bool Convert(const char*& in, std::size_t& inLeft, std::string& out) const {
        char buffer[256];
        while (inLeft > 0) {
            char* next = buffer;
            std::size_t room = sizeof buffer;
            auto* input = const_cast<char*>(in);
            std::size_t rc = iconv(handle_, &input, &inLeft, &next, &room);
            out.append(buffer, static_cast<std::size_t>(next - buffer));
            in = input;
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                iconv(handle_, nullptr, nullptr, nullptr, nullptr);
                return false;
            }
        }
        return true;
    }

private:
    iconv_t handle_;
};

class IconvCodec final : public AnsiCodec {
public:
    AnsiText ToAnsiText(std::wstring_view text) const override {
        std::string whole;
        const char* in = reinterpret_cast<const char*>(text.data());
        std::size_t left = text.size() * sizeof(wchar_t);
        if (toAnsi_.Convert(in, left, whole) && FromAnsi(whole) == text) return {whole, true};
        AnsiText out;
        for (const wchar_t character : text) {
            const std::optional<std::string> bytes = CharacterBytes(character);
            out.bytes += bytes.value_or(DefaultCharsFor(character));
            out.lossless = out.lossless && bytes.has_value();
        }
        return out;
    }

    std::wstring FromAnsi(std::string_view bytes) const override {
        std::string out;
        const char* in = bytes.data();
        std::size_t left = bytes.size();
        while (!fromAnsi_.Convert(in, left, out)) {
            const ByteMapping* mapping = FindByte(static_cast<unsigned char>(*in));
            const wchar_t fallback = mapping ? mapping->character : kDefaultWideChar;
            out.append(reinterpret_cast<const char*>(&fallback), sizeof fallback);
            // A lead byte with a trail byte that makes no character counts as one
            // character, like a lone byte.
            std::size_t skip = (IsLeadByte(*in) && left >= 2) ? 2 : 1;
            in += skip;
            left -= skip;
        }
        return {reinterpret_cast<const wchar_t*>(out.data()), out.size() / sizeof(wchar_t)};
    }

    std::size_t WholeCharactersLength(std::string_view bytes) const override {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t length = IsLeadByte(bytes[at]) ? 2 : 1;
            if (at + length > bytes.size()) break;
            at += length;
        }
        return at;
    }

private:
    // The bytes of the character, or none when no bytes of the code page convert back to it.
    std::optional<std::string> CharacterBytes(wchar_t character) const {
        if (const ByteMapping* mapping = FindCharacter(character)) {
            return std::string(1, static_cast<char>(mapping->byte));
        }
        std::string bytes;
        const char* in = reinterpret_cast<const char*>(&character);
        std::size_t left = sizeof character;
        if (!toAnsi_.Convert(in, left, bytes) || FromAnsi(bytes) != std::wstring(1, character)) {
            return std::nullopt;
        }
        return bytes;
    }

    static bool IsLeadByte(char c) {
        auto b = static_cast<unsigned char>(c);
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    }

    IconvHandle toAnsi_{"CP932", "WCHAR_T"};
    IconvHandle fromAnsi_{"WCHAR_T", "CP932"};
};

// Bytes read in a code page other than 932; a byte that starts no character reads as
// U+FFFD.
SystemCodePageText ReadOtherCodePage(std::uint32_t codePage, std::string_view bytes) {
    const std::string name = "CP" + std::to_string(codePage);
    const IconvHandle fromCodePage("WCHAR_T", name.c_str());
    SystemCodePageText out;
    std::string wide;
    const char* in = bytes.data();
    std::size_t left = bytes.size();
    while (!fromCodePage.Convert(in, left, wide)) {
        constexpr wchar_t kReplacement = 0xFFFD;
        wide.append(reinterpret_cast<const char*>(&kReplacement), sizeof kReplacement);
        out.whole = false;
        ++in;
        --left;
    }
    out.text.assign(reinterpret_cast<const wchar_t*>(wide.data()), wide.size() / sizeof(wchar_t));
    return out;
}

// Text in a code page other than 932; a character it lacks becomes '?'.
SystemCodePageBytes WriteOtherCodePage(std::uint32_t codePage, std::wstring_view text) {
    const std::string name = "CP" + std::to_string(codePage);
    const IconvHandle toCodePage(name.c_str(), "WCHAR_T");
    SystemCodePageBytes out;
    for (const wchar_t character : text) {
        const char* in = reinterpret_cast<const char*>(&character);
        std::size_t left = sizeof character;
        std::string bytes;
        const bool held = toCodePage.Convert(in, left, bytes);
        out.bytes += held ? bytes : DefaultCharsFor(character);
        out.whole = out.whole && held;
    }
    return out;
}

const IconvCodec& CodePage932() {
    static const IconvCodec codePage932;
    return codePage932;
}

}  // namespace

std::unique_ptr<AnsiCodec> MakeSystemAnsiCodec() { return std::make_unique<IconvCodec>(); }

// Code page 932 as the program's own conversion reads it, whole when its text converts
// back to the bytes.
SystemCodePageText ReadCodePage(std::uint32_t codePage, std::string_view bytes) {
    if (codePage != 932) return ReadOtherCodePage(codePage, bytes);
    SystemCodePageText out{CodePage932().FromAnsi(bytes), true};
    out.whole = CodePage932().ToAnsi(out.text) == bytes;
    return out;
}

SystemCodePageBytes WriteCodePage(std::uint32_t codePage, std::wstring_view text) {
    if (codePage != 932) return WriteOtherCodePage(codePage, text);
    AnsiText out = CodePage932().ToAnsiText(text);
    return {std::move(out.bytes), out.lossless};
}

}  // namespace tolvex
