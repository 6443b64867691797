// Conversion through the process's ANSI code page (CP_ACP), without best fit: UTF-8 where
// Windows grants the manifest's request for it (10 1903 and later), else the system's.
#include "platform/ansi_codec.h"
#include "platform/utf8_whole_length.h"

#include <windows.h>

namespace tolvex {
namespace {

// Converts with the flags; reports a default character where the code page allows it.
int Convert(DWORD flags, std::wstring_view text, char* out, int size, BOOL* usedDefault) {
    return WideCharToMultiByte(CP_ACP, flags, text.data(), static_cast<int>(text.size()), out, size,
                               nullptr, usedDefault);
}

// A code page of one or two bytes a character: unmapped characters become '?' and are
// reported.
AnsiText ToCodePage(std::wstring_view text) {
    const int size = Convert(WC_NO_BEST_FIT_CHARS, text, nullptr, 0, nullptr);
    AnsiText out{std::string(static_cast<std::size_t>(size), '\0'), true};
    BOOL usedDefault = FALSE;
    Convert(WC_NO_BEST_FIT_CHARS, text, out.bytes.data(), size, &usedDefault);
    out.lossless = usedDefault == FALSE;
    return out;
}

// UTF-8 as the ANSI code page takes neither the flag nor the report: it holds every
// character, and only a lone surrogate, which it replaces, is lost.
AnsiText ToUtf8(std::wstring_view text) {
    const bool lossless = Convert(WC_ERR_INVALID_CHARS, text, nullptr, 0, nullptr) != 0;
    const int size = Convert(0, text, nullptr, 0, nullptr);
    AnsiText out{std::string(static_cast<std::size_t>(size), '\0'), lossless};
    Convert(0, text, out.bytes.data(), size, nullptr);
    return out;
}

// Walks the bytes character by character; a lead byte without its trail byte ends them.
std::size_t DoubleByteWholeLength(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = IsDBCSLeadByte(static_cast<BYTE>(bytes[at])) ? 2 : 1;
        if (at + length > bytes.size()) break;
        at += length;
    }
    return at;
}

class Win32AnsiCodec final : public AnsiCodec {
public:
    AnsiText ToAnsiText(std::wstring_view text) const override {
        if (text.empty()) return {};
        return GetACP() == CP_UTF8 ? ToUtf8(text) : ToCodePage(text);
    }

    std::wstring FromAnsi(std::string_view bytes) const override {
        if (bytes.empty()) return {};
        const int length = static_cast<int>(bytes.size());
        const int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
        std::wstring out(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, out.data(), size);
        return out;
    }

    std::size_t WholeCharactersLength(std::string_view bytes) const override {
        if (GetACP() == CP_UTF8) return Utf8WholeCharactersLength(bytes);
        return DoubleByteWholeLength(bytes);
    }
};

}  // namespace

std::unique_ptr<AnsiCodec> MakeSystemAnsiCodec() { return std::make_unique<Win32AnsiCodec>(); }

}  // namespace tolvex
