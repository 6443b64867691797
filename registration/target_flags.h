// The targets of a menu command, held as the data of its list item.
#pragma once

#include <cstdint>

namespace tolvex {

enum TargetFlags : std::int32_t {
    TargetFiles = 1,
    TargetFolders = 2,
};

inline constexpr std::int32_t kBothTargets = TargetFiles | TargetFolders;
inline constexpr int kCommandCount = 5;

// True when every bit of the mask is set in the value.
inline bool HasFlag(std::int32_t value, std::int32_t mask) { return (value & mask) == mask; }

}  // namespace tolvex
