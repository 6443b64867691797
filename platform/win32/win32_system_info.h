// The platform identifier as GetVersionExA reports it.
#pragma once

#include "platform/system_info.h"

namespace tolvex {

class Win32SystemInfo final : public SystemInfo {
public:
    std::uint32_t PlatformId() const override;
};

}  // namespace tolvex
