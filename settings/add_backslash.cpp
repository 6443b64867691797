/*
 * Closes a folder path with a backslash, leaving the empty path alone, since a lone backslash
 * would mean the current drive's root.
 */
#include "settings/add_backslash.h"

namespace tolvex {

std::wstring AddBackslash(const std::wstring& path) {
    if (path.empty() || path.back() == L'\\') return path;
    return path + L'\\';
}

}  // namespace tolvex
