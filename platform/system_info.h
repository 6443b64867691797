// What the modules ask of the operating system itself.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace tolvex {

// The platform identifier of GetVersionExA: 1 for the 95/98/Me family, 2 for NT.
inline constexpr std::uint32_t kVerPlatformWin32Windows = 1;
inline constexpr std::uint32_t kVerPlatformWin32Nt = 2;

class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    // The platform identifier; 0 when the platform cannot tell.
    virtual std::uint32_t PlatformId() const = 0;
};

}  // namespace tolvex
