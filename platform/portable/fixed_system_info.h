// A system that reports the platform identifier, the ANSI code page and the process
// identifier a test gives it, and reads and writes code pages with the conversion of the
// system the build runs on.
#pragma once

#include <cstdint>

#include "platform/system_info.h"

namespace tolvex {

class FixedSystemInfo final : public SystemInfo {
public:
    std::uint32_t PlatformId() const override { return platformId; }
    std::uint32_t ProcessId() const override { return processId; }
    std::uint32_t AnsiCodePage() const override { return ansiCodePage; }
    SystemCodePageText FromCodePage(std::uint32_t codePage, std::string_view bytes) const override {
        return ReadCodePage(codePage, bytes);
    }

    SystemCodePageBytes ToCodePage(std::uint32_t codePage, std::wstring_view text) const override {
        return WriteCodePage(codePage, text);
    }

    std::uint32_t platformId = kVerPlatformWin32Nt;
    std::uint32_t ansiCodePage = 932;
    std::uint32_t processId = 4242;
};

}  // namespace tolvex
