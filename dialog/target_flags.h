// The targets of a menu command, held as the data of its list item, and its keys.
#pragma once

#include <cstdint>
#include <string>

namespace tolvex {

enum TargetFlags : std::int32_t {
    TargetFiles = 1,
    TargetFolders = 2,
};

inline constexpr std::int32_t kBothTargets = TargetFiles | TargetFolders;
inline constexpr int kCommandCount = 5;

// True when every bit of the mask is set in the value.
inline bool HasFlag(std::int32_t value, std::int32_t mask) { return (value & mask) == mask; }

// "*" for files, "Folder" for folders: the class under HKEY_CLASSES_ROOT.
inline std::wstring TargetPrefix(TargetFlags target) {
    return target == TargetFiles ? L"*" : L"Folder";
}

// The key of command 1 to 5 for the target, such as "*\shell\Tolvex1".
inline std::wstring CommandKeyPath(TargetFlags target, int command) {
    return TargetPrefix(target) + L"\\shell\\Tolvex" + std::to_wstring(command);
}

}  // namespace tolvex
