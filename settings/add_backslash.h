// The folder helper of the common module.
#pragma once

#include <string>

namespace tolvex {

// The path with a backslash at its end; the empty text and a path that already ends in
// one come back unchanged.
std::wstring AddBackslash(const std::wstring& path);

}  // namespace tolvex
