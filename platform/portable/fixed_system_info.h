// A system that reports the platform identifier and the ANSI code page a test gives it,
// and reads code pages with the conversion of the system the build runs on.
#pragma once

#include <cstdint>

#include "platform/system_info.h"

namespace tolvex {

class FixedSystemInfo final : public SystemInfo {
public:
    std::uint32_t PlatformId() const override { return platformId; }
    std::uint32_t AnsiCodePage() const override { return ansiCodePage; }
    SystemCodePageText FromCodePage(std::uint32_t codePage, std::string_view bytes) const override {
        return ReadCodePage(codePage, bytes);
    }

    SystemCodePageBytes ToCodePage(std::uint32_t codePage, std::wstring_view text) const override {
        return WriteCodePage(codePage, text);
    }

    std::uint32_t platformId = kVerPlatformWin32Nt;
    std::uint32_t ansiCodePage = 932;
};

}  // namespace tolvex
