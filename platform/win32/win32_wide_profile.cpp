/*
 * Hands UTF-16 profile reads straight to Windows, keeping nothing between calls.
 */
#include "platform/win32/win32_wide_profile.h"

#include <windows.h>

namespace tolvex {

std::uint32_t Win32WideProfile::ReadString(const std::wstring& section, const std::wstring& key,
                                           const std::wstring& defaultValue, wchar_t* buffer,
                                           std::uint32_t size, const std::wstring& file) {
    // Size and result count characters, not bytes; the result leaves out the NUL.
    return GetPrivateProfileStringW(section.c_str(), key.c_str(), defaultValue.c_str(), buffer,
                                    size, file.c_str());
}

}  // namespace tolvex
