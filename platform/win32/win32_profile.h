// The profile interface over GetPrivateProfileStringA and WritePrivateProfileStringA.
#pragma once

#include <cstdint>
#include <string>

#include "platform/profile.h"

namespace tolvex {

// Stateless: each call names its file, section and key anew. Text is in the ANSI code page.
class Win32Profile final : public Profile {
public:
    // The size includes room for the NUL. A missing key gives the default value, so the result
    // alone does not tell whether the key exists.
    std::uint32_t ReadString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, char* buffer, std::uint32_t size,
                             const std::string& file) override;
    // False when Windows reports that the write failed.
    bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& file) override;
};

}  // namespace tolvex
