// The platform identifier as GetVersionExA reports it, and the system's ANSI code page
// as the locale of the system names it.
#pragma once

#include "platform/system_info.h"

namespace tolvex {

class Win32SystemInfo final : public SystemInfo {
public:
    std::uint32_t PlatformId() const override;
    std::uint32_t AnsiCodePage() const override;
    SystemCodePageText FromCodePage(std::uint32_t codePage, std::string_view bytes) const override {
        return ReadCodePage(codePage, bytes);
    }
    SystemCodePageBytes ToCodePage(std::uint32_t codePage, std::wstring_view text) const override {
        return WriteCodePage(codePage, text);
    }
    std::uint32_t ProcessId() const override;
};

}  // namespace tolvex
