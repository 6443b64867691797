// A system that reports the platform identifier, the ANSI code page and the process
// identifier a test gives it, and reads that code page with the conversion it is given.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/ansi_codec.h"
#include "platform/system_info.h"

namespace tolvex {

class FixedSystemInfo final : public SystemInfo {
public:
    explicit FixedSystemInfo(const AnsiCodec& codePage) : codePage_(codePage) {}

    std::uint32_t PlatformId() const override { return platformId; }
    std::uint32_t ProcessId() const override { return processId; }
    std::uint32_t AnsiCodePage() const override { return ansiCodePage; }
    // Bytes count as whole when their text converts back to them.
    SystemCodePageText FromAnsiCodePage(std::string_view bytes) const override {
        SystemCodePageText out{codePage_.FromAnsi(bytes), true};
        out.whole = codePage_.ToAnsi(out.text) == bytes;
        return out;
    }

    SystemCodePageBytes ToAnsiCodePage(std::wstring_view text) const override {
        AnsiText out = codePage_.ToAnsiText(text);
        return {std::move(out.bytes), out.lossless};
    }

    std::uint32_t platformId = kVerPlatformWin32Nt;
    std::uint32_t ansiCodePage = 932;
    std::uint32_t processId = 4242;

private:
    const AnsiCodec& codePage_;
};

}  // namespace tolvex
