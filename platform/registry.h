// The registry interface the modules use: its two families, keys by path in the ANSI
// code page and keys one level at a time by their UTF-16 names, behind one object.
#pragma once

#include "platform/registry_by_level.h"
#include "platform/types.h"

namespace tolvex {

// The handle of a root key, as the parent of the calls that open one level at a time;
// it needs no close.
constexpr KeyHandle RootHandle(RootKey root) { return KeyHandle{root}; }

class Registry : public LevelRegistry {
public:
    virtual ~Registry() = default;
};

}  // namespace tolvex
