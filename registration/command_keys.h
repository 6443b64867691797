// The ten command keys under HKEY_CLASSES_ROOT in the order of the walk: the file keys of
// commands 1 to 5, then the folder keys of commands 1 to 5.
#pragma once

#include <array>
#include <cstddef>

#include "registration/target_flags.h"

namespace tolvex {

struct CommandKeyPlace {
    TargetFlags target;
    int command;                   // 1 to 5
    const wchar_t* key;            // "*\shell\TolvexN" or "Folder\shell\TolvexN"
    const wchar_t* commandSubkey;  // its subkey "command", which holds the command line
};

inline constexpr std::size_t kCommandKeyCount = std::size_t{2} * kCommandCount;

inline constexpr std::array<CommandKeyPlace, kCommandKeyCount> kCommandKeys = {{
    {TargetFiles, 1, L"*\\shell\\Tolvex1", L"*\\shell\\Tolvex1\\command"},
    {TargetFiles, 2, L"*\\shell\\Tolvex2", L"*\\shell\\Tolvex2\\command"},
    {TargetFiles, 3, L"*\\shell\\Tolvex3", L"*\\shell\\Tolvex3\\command"},
    {TargetFiles, 4, L"*\\shell\\Tolvex4", L"*\\shell\\Tolvex4\\command"},
    {TargetFiles, 5, L"*\\shell\\Tolvex5", L"*\\shell\\Tolvex5\\command"},
    {TargetFolders, 1, L"Folder\\shell\\Tolvex1", L"Folder\\shell\\Tolvex1\\command"},
    {TargetFolders, 2, L"Folder\\shell\\Tolvex2", L"Folder\\shell\\Tolvex2\\command"},
    {TargetFolders, 3, L"Folder\\shell\\Tolvex3", L"Folder\\shell\\Tolvex3\\command"},
    {TargetFolders, 4, L"Folder\\shell\\Tolvex4", L"Folder\\shell\\Tolvex4\\command"},
    {TargetFolders, 5, L"Folder\\shell\\Tolvex5", L"Folder\\shell\\Tolvex5\\command"},
}};

// The place of command 1 to 5 for the target.
constexpr const CommandKeyPlace& CommandKeyOf(TargetFlags target, int command) {
    return kCommandKeys[(target == TargetFiles ? 0 : kCommandCount) +
                        static_cast<std::size_t>(command - 1)];
}

}  // namespace tolvex
