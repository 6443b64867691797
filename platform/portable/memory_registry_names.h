// Key and value names as the registry compares and splits them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace tolvex {

// The longest key name (one path component) and value name, in characters.
inline constexpr std::size_t kMaxKeyNameLength = 255;
// The longest key name that the calls by counted name take, as Wine's registry does:
// one more than Windows documents.
inline constexpr std::size_t kMaxCountedKeyNameLength = 256;
inline constexpr std::size_t kMaxValueNameLength = 16383;
// The longest subkey path the A-calls take, in characters: they convert it into a buffer
// of that size and fail with kErrorMoreData beyond it.
inline constexpr std::size_t kMaxSubkeyPathLength = 260;

// A path that starts with a backslash (ERROR_BAD_PATHNAME).
inline constexpr ErrorCode kErrorBadPathname = 161;

// The name in the case-folded form the registry compares and sorts by: upper case, as
// Windows' upper-casing does for ASCII, Latin-1, full-width Latin, Greek and Cyrillic.
std::wstring FoldName(std::wstring_view name);

// Splits a subkey path at its backslashes into key names; empty names (doubled or
// trailing backslashes) are skipped. A path longer than kMaxSubkeyPathLength gives
// kErrorMoreData, a leading backslash kErrorBadPathname, a name longer than
// maxNameLength kErrorInvalidParameter.
ErrorCode SplitIntoKeyNames(std::wstring_view path, std::vector<std::wstring>& names,
                            std::size_t maxNameLength = kMaxKeyNameLength);

}  // namespace tolvex
