// The two branches that hold the command keys, "*\shell" and "Folder\shell" below
// Classes, opened one way for the walk and for start-up's probe, and what a level that
// cannot be opened tells of the keys below it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/registry_by_level.h"
#include "registry/key_level.h"

namespace tolvex {

// The level between "*" or "Folder" and its command keys.
inline constexpr const wchar_t* kShellName = L"shell";

// "*" or "Folder" with its "shell", as far as they open.
struct CommandBranch {
    // Opened when "shell" is held; else the state of the first level that is not.
    LevelState state = LevelState::Missing;
    HeldKey top;
    HeldKey shell;
};

// Opens the branch `name` ("*" or "Folder") below Classes and its "shell", each as
// itself with the access and KEY_QUERY_VALUE; a Classes level that is not opened gives
// its own state.
CommandBranch OpenBranch(LevelRegistry& registry, const Level& classes, const std::wstring& name,
                         std::uint32_t access);

// Whether a command key is there, as start-up can tell it.
enum class KeyPresence {
    Absent,   // its open reports "not found", or a level above it is missing or a link
    Present,  // it opens as itself, a link at its place included
    Unknown,  // it, or a level above it, cannot be opened: it may be there
};

// The presence of the command key `name` below the branch's "shell", opened for reading.
KeyPresence CommandKeyPresence(LevelRegistry& registry, const CommandBranch& branch,
                               const std::wstring& name);

}  // namespace tolvex
