// The UTF-16 profile interface over GetPrivateProfileStringW.
#pragma once

#include <cstdint>
#include <string>

#include "platform/wide_profile.h"

namespace tolvex {

// Reads only; text outside the ANSI code page survives here if the file itself is UTF-16.
class Win32WideProfile final : public WideProfile {
public:
    // A missing key gives the default value.
    std::uint32_t ReadString(const std::wstring& section, const std::wstring& key,
                             const std::wstring& defaultValue, wchar_t* buffer, std::uint32_t size,
                             const std::wstring& file) override;
};

}  // namespace tolvex
