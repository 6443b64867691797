/*
 * Asks Windows for its version and passes on only the platform identifier, 2 on NT-based systems.
 */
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

}  // namespace tolvex
