// Folder names for paths of a chosen length.
#pragma once

#include <cstddef>
#include <string>

namespace tolvex::testing {

// Names of length characters in all, backslashes between them included: the character
// repeated, in names of 40 so that any file system takes them.
inline std::wstring NestedNames(std::size_t length, wchar_t fill) {
    std::wstring names(length, fill);
    for (std::size_t at = 40; at + 1 < names.size(); at += 41) names[at] = L'\\';
    return names;
}

}  // namespace tolvex::testing
