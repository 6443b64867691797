// The profile (settings file) interface: GetPrivateProfileStringA and
// WritePrivateProfileStringA. Every text is bytes in the ANSI code page.
#pragma once

#include <cstdint>
#include <string>

namespace tolvex {

class Profile {
public:
    virtual ~Profile() = default;

    // Copies the value of key in section of file, or the default when the file, the
    // section or the key is missing, into buffer[0..size), always NUL-terminated within
    // size when size > 0. Returns the number of bytes copied without the NUL.
    virtual std::uint32_t ReadString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue, char* buffer,
                                     std::uint32_t size, const std::string& file) = 0;
    // Writes key=value into section of file, creating the file and section as needed.
    virtual bool WriteString(const std::string& section, const std::string& key,
                             const std::string& value, const std::string& file) = 0;
};

}  // namespace tolvex
