/*
 * Works out the running executable's folder, base name and version once, in the constructor, and
 * keeps them for the getters. ModulePath supplies the full path that FolderOfPath and
 * BaseNameOfPath take apart, while ModuleVersion searches the module's version resource. A lookup
 * that finds nothing yields an empty string or an empty version, not an error.
 */
#include "platform/win32/win32_application.h"

#include <cstdint>
#include <cstring>

#include <windows.h>

namespace tolvex {
namespace {

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A truncated path returns the full buffer size, so only a smaller length is complete;
        // otherwise 260 characters become 520. A failure returns 0 and ends as an empty path.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

AppVersion ModuleVersion(HMODULE module) {
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    if (resource == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, resource);
    const auto* data = static_cast<const std::uint8_t*>(LockResource(loaded));
    const DWORD size = SizeofResource(module, resource);
    constexpr DWORD kSignature = 0xFEEF04BD;
    // The fixed info follows a header of the resource on a 4-byte boundary, so its signature is
    // looked for in steps of 4.
    for (DWORD offset = 0; data != nullptr && offset + sizeof(VS_FIXEDFILEINFO) <= size;
         offset += 4) {
        VS_FIXEDFILEINFO info;
        std::memcpy(&info, data + offset, sizeof info);
        if (info.dwSignature == kSignature) {
            return {HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS),
                    LOWORD(info.dwFileVersionLS)};
        }
    }
    return {};
}

std::wstring FolderOfPath(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L'\\');
    if (separator == std::wstring::npos) return {};
    std::wstring folder = path.substr(0, separator);
    // C:\setup.exe is cut to C:, which alone would mean the drive's current folder.
    if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
    return folder;
}

std::wstring BaseNameOfPath(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L'\\');
    std::wstring name = separator == std::wstring::npos ? path : path.substr(separator + 1);
    // Only the last dot counts: setup.v2.exe gives setup.v2.
    const std::size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos) name.resize(dot);
    return name;
}

Win32Application::Win32Application()
    : folder_(FolderOfPath(ModulePath())),
      baseName_(BaseNameOfPath(ModulePath())),
      version_(ModuleVersion(GetModuleHandleW(nullptr))) {}

}  // namespace tolvex
