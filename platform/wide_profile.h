// The profile (settings file) interface in UTF-16: GetPrivateProfileStringW. It reads a
// value as the file holds it, whatever the code page, so that what the ANSI read gives
// can be held against it.
#pragma once

#include <cstdint>
#include <string>

namespace tolvex {

class WideProfile {
public:
    virtual ~WideProfile() = default;

    // Copies the value of key in section of file, or the default when the file, the
    // section or the key is missing, into buffer[0..size), NUL-terminated within size
    // when size > 0. Returns the number of characters copied without the NUL.
    virtual std::uint32_t ReadString(const std::wstring& section, const std::wstring& key,
                                     const std::wstring& defaultValue, wchar_t* buffer,
                                     std::uint32_t size, const std::wstring& file) = 0;
};

}  // namespace tolvex
