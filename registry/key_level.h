// Keys reached one level at a time: each opened by its own name relative to its parent's
// handle and as itself, so that no registry link on the way is followed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry_by_level.h"
#include "registry/held_key.h"

namespace tolvex {

enum class LevelState {
    Opened,   // the key, held
    Missing,  // the open reported "not found"
    Link,     // a registry link, or a key that may be one, held as itself
    Refused,  // the open failed otherwise: not held
};

struct Level {
    LevelState state = LevelState::Missing;
    HeldKey key;
};

// Opens the subkey `name` of the parent as itself, with the access and KEY_QUERY_VALUE,
// and tells whether it is a link.
Level OpenLevel(LevelRegistry& registry, KeyHandle parent, const std::wstring& name,
                std::uint32_t access);

// Opens the keys of `names` one below the other, starting below the parent: the last
// with the access, those before it with KEY_QUERY_VALUE. The result is the first level
// that is not opened, or the last one.
Level OpenLevels(LevelRegistry& registry, KeyHandle parent, const std::vector<std::wstring>& names,
                 std::uint32_t access);

// The key names of a path, split at its backslashes.
std::vector<std::wstring> KeyNames(const std::wstring& path);

}  // namespace tolvex
