// What the modules ask of the operating system itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace tolvex {

// The platform identifier of GetVersionExA: 1 for the 95/98/Me family, 2 for NT.
inline constexpr std::uint32_t kVerPlatformWin32Windows = 1;
inline constexpr std::uint32_t kVerPlatformWin32Nt = 2;

// Bytes read in the system's ANSI code page.
struct SystemCodePageText {
    std::wstring text;
    // False when some bytes formed no character of the code page and read as its default
    // character.
    bool whole = true;
};

// Text in the system's ANSI code page.
struct SystemCodePageBytes {
    std::string bytes;
    // False when a character had no place in the code page and became its default
    // character.
    bool whole = true;
};

class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    // The platform identifier; 0 when the platform cannot tell.
    virtual std::uint32_t PlatformId() const = 0;
    // The system's ANSI code page, the machine's and not the process's, which may run in
    // UTF-8: 932 on a Japanese Windows.
    virtual std::uint32_t AnsiCodePage() const = 0;
    virtual SystemCodePageText FromAnsiCodePage(std::string_view bytes) const = 0;
    // Characters without a place in the code page become its default character, never a
    // look-alike.
    virtual SystemCodePageBytes ToAnsiCodePage(std::wstring_view text) const = 0;
    // The identifier of the running process, which no other process running has.
    virtual std::uint32_t ProcessId() const = 0;
};

}  // namespace tolvex
