// The folder path with its closing backslash, as the program folder and the settings file
// path are built.
#pragma once

#include <string>

namespace tolvex {

// The path with a backslash at its end; the empty text and a path that already ends in
// one come back unchanged.
std::wstring AddBackslash(const std::wstring& path);

}  // namespace tolvex
