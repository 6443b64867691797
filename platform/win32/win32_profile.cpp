/*
 * Hands each profile read and write straight to the ANSI profile calls of Windows and keeps
 * nothing between calls.
 */
#include "platform/win32/win32_profile.h"

#include <windows.h>

namespace tolvex {

std::uint32_t Win32Profile::ReadString(const std::string& section, const std::string& key,
                                       const std::string& defaultValue, char* buffer,
                                       std::uint32_t size, const std::string& file) {
    // The result counts the characters copied, without the NUL; a value too long for the buffer is
    // cut to size - 1 characters.
    return GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer,
                                    size, file.c_str());
}

bool Win32Profile::WriteString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file) {
    // c_str() is never null, so the forms of this call that delete a key or a section on a null
    // argument cannot be reached from here.
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) !=
           FALSE;
}

}  // namespace tolvex
