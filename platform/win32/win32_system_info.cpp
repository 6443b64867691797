#include "platform/win32/win32_system_info.h"

#include <windows.h>

namespace tolvex {

std::uint32_t Win32SystemInfo::PlatformId() const {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;  // 148 bytes
    static_assert(sizeof info == 148);
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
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

SystemCodePageText ReadCodePage(std::uint32_t codePage, std::string_view bytes) {
    if (bytes.empty()) return {};
    const int length = static_cast<int>(bytes.size());
    const bool whole =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0) != 0;
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    SystemCodePageText out{std::wstring(static_cast<std::size_t>(size), L'\0'), whole};
    MultiByteToWideChar(codePage, 0, bytes.data(), length, out.text.data(), size);
    return out;
}

}  // namespace tolvex
