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

// Bytes read in a code page of the system.
struct SystemCodePageText {
    std::wstring text;
    // False when some bytes formed no character of the code page and read as its default
    // character.
    bool whole = true;
};

// Text in a code page of the system.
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
    // The bytes read in the code page, which need not be the system's: a settings file
    // without a mark may also be in code page 932, as the program's earlier versions wrote
    // it on Japanese systems.
    virtual SystemCodePageText FromCodePage(std::uint32_t codePage,
                                            std::string_view bytes) const = 0;
    // The text in the code page, for a file written back in the one it was read in.
    // Characters without a place in the code page become its default character, never a
    // look-alike.
    virtual SystemCodePageBytes ToCodePage(std::uint32_t codePage,
                                           std::wstring_view text) const = 0;
    // The identifier of the running process, which no other process running has.
    virtual std::uint32_t ProcessId() const = 0;
};

// The conversions of the system this build runs on, for any code page it has.
SystemCodePageText ReadCodePage(std::uint32_t codePage, std::string_view bytes);
SystemCodePageBytes WriteCodePage(std::uint32_t codePage, std::wstring_view text);

}  // namespace tolvex
