// The names of the registry's root keys, as the registry's own tools write them.
#pragma once

#include <array>
#include <string_view>

#include "platform/types.h"

namespace tolvex {

struct RootKeyName {
    RootKey root;
    std::string_view name;
};

inline constexpr std::array<RootKeyName, 6> kRootKeyNames{{
    {kHkeyClassesRoot, "HKEY_CLASSES_ROOT"},
    {kHkeyCurrentUser, "HKEY_CURRENT_USER"},
    {kHkeyLocalMachine, "HKEY_LOCAL_MACHINE"},
    {kHkeyUsers, "HKEY_USERS"},
    {kHkeyCurrentConfig, "HKEY_CURRENT_CONFIG"},
    {kHkeyDynData, "HKEY_DYN_DATA"},
}};

}  // namespace tolvex
