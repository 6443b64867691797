#include "platform/win32/win32_system_info.h"

#include <windows.h>

namespace tolvex {

std::uint32_t Win32SystemInfo::PlatformId() const {
    OSVERSIONINFOA info{};
    // The call checks this size, so it must be set first: five 4-byte fields and 128 characters
    // make 148.
    info.dwOSVersionInfoSize = sizeof info;  // 148 bytes
    static_assert(sizeof info == 148);
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    // If the call fails, the zeroed structure makes the result 0.
    GetVersionExA(&info);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    return info.dwPlatformId;
}

// GetACP() gives the process's code page, UTF-8 when the manifest asks for it; the
// system's locale keeps the one that files without a byte-order mark were written in.
std::uint32_t Win32SystemInfo::AnsiCodePage() const {
    DWORD codePage = 0;
    const int got =
        GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                       reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / 2);
    return got != 0 && codePage != 0 ? codePage : CP_ACP;
}

// One conversion over the whole text, into room for a character a byte; only bytes that
// form no character of the code page make a second one, which puts the default character.
SystemCodePageText ReadCodePage(std::uint32_t codePage, std::string_view bytes) {
    if (bytes.empty()) return {};
    const int length = static_cast<int>(bytes.size());
    SystemCodePageText out{std::wstring(bytes.size(), L'\0'), true};
    int size = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), length,
                                   out.text.data(), length);
    if (size == 0) {
        out.whole = false;
        size = MultiByteToWideChar(codePage, 0, bytes.data(), length, out.text.data(), length);
    }
    out.text.resize(static_cast<std::size_t>(size));
    return out;
}

// Code page 65001, which a system may have as its own, takes no default character: a lone
// UTF-16 half is what it cannot hold.
SystemCodePageBytes WriteCodePage(std::uint32_t codePage, std::wstring_view text) {
    if (text.empty()) return {};
    const bool utf8 = codePage == CP_UTF8;
    const DWORD strict = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    const int length = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    BOOL* const defaultUsed = utf8 ? nullptr : &usedDefault;
    int size = WideCharToMultiByte(codePage, strict, text.data(), length, nullptr, 0, nullptr,
                                   defaultUsed);
    SystemCodePageBytes out{std::string(), size != 0 && usedDefault == FALSE};
    const DWORD flags = size != 0 ? strict : 0;
    if (size == 0)
        size = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    out.bytes.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(codePage, flags, text.data(), length, out.bytes.data(), size, nullptr,
                        nullptr);
    return out;
}

std::uint32_t Win32SystemInfo::ProcessId() const { return GetCurrentProcessId(); }

}  // namespace tolvex
