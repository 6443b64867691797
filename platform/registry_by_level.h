// The registry as a walk reaches it: one level at a time below an opened key, each key
// by its one name in UTF-16 as the registry counts it (a NUL inside included), as itself.
// The handles these give are queried, written, deleted and closed through the calls on a
// handle of PathRegistry, which this family extends (one line of inheritance, so that the
// program carries no type information for a class of several bases). Every call returns 0
// on success and the platform's error code otherwise.
#pragma once

#include <cstdint>
#include <string>

#include "platform/registry_by_path.h"
#include "platform/types.h"

namespace tolvex {

class LevelRegistry : public PathRegistry {
public:
    // NtOpenKeyEx with OBJ_OPENLINK: opens the direct subkey `name` (one key name, whole)
    // of the opened key `parent` as itself, a link as the link. Directly below a root's
    // handle, which is no key of its own, a name with a NUL in it is refused.
    virtual ErrorCode OpenChildAsItself(KeyHandle parent, const std::wstring& name,
                                        std::uint32_t access, KeyHandle& key) = 0;
    // NtCreateKey with OBJ_OPENLINK and the options: creates the direct subkey `name` of
    // `parent`, or opens the one there as itself, a link as the link.
    virtual ErrorCode CreateChildAsItself(KeyHandle parent, const std::wstring& name,
                                          std::uint32_t options, std::uint32_t access,
                                          KeyHandle& key, std::uint32_t& disposition) = 0;
    // RegEnumKeyExW: the name of the subkey at index, whole, in UTF-16; any name the
    // registry holds fits.
    virtual ErrorCode EnumKeyName(KeyHandle key, std::uint32_t index, std::wstring& name) = 0;

protected:
    ~LevelRegistry() = default;
};

}  // namespace tolvex
