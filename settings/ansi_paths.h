// Whether the ANSI calls can reach the program's files: the program's folder spelled in
// the code page as it is, and paths within the length that those calls take.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/services.h"

namespace tolvex {

enum class AnsiPathFault {
    None,
    // The folder holds a character that the code page cannot hold.
    FolderNotInCodePage,
    // A path does not fit, with its NUL, in what the ANSI calls take.
    PathTooLong,
};

// The ANSI file calls take paths of at most this many characters, the NUL included.
inline constexpr std::size_t kMaxAnsiPathChars = 260;

// FolderNotInCodePage when the folder does not convert to the code page without loss;
// else PathTooLong when one of the paths, as an ANSI call converts it back, needs more
// than kMaxAnsiPathChars with its NUL; else None.
AnsiPathFault CheckAnsiPaths(const Services& services, const std::wstring& folder,
                             std::span<const std::wstring> paths);

}  // namespace tolvex
