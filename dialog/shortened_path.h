// A folder's path shortened in the middle, so that a box that names it fits on the
// screen whatever the path's length.
#pragma once

#include <cstddef>
#include <string>

namespace tolvex {

// The longest a shortened path is, in characters: a line of a box at any dpi.
inline constexpr std::size_t kShortenedPathChars = 40;

// The path itself when it has at most maxChars characters. Else its root ("C:\" or
// "\\server\share\"), "..." and as many of its last folders as fit, such as
// "C:\...\Tools\Tolvex"; when not even the last folder fits, the path's first and last
// characters with "..." between them. A UTF-16 pair is never split.
std::wstring ShortenedPath(const std::wstring& path, std::size_t maxChars = kShortenedPathChars);

}  // namespace tolvex
