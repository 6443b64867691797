// A system that reports the platform identifier a test gives it.
#pragma once

#include <cstdint>

#include "platform/system_info.h"

namespace tolvex {

class FixedSystemInfo final : public SystemInfo {
public:
    std::uint32_t PlatformId() const override { return platformId; }

    std::uint32_t platformId = kVerPlatformWin32Nt;
};

}  // namespace tolvex
