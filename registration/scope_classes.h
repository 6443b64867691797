// The Classes key of a scope, reached as the walk reaches every key: one level at a time,
// as itself, never through a link.
#pragma once

#include <cstdint>

#include "platform/registry.h"
#include "registration/install_scope.h"
#include "registry/key_level.h"

namespace tolvex {

// HKLM\Software\Classes for all users, HKCU\Software\Classes for one, the last with the
// access. Windows makes the user's Classes a link to the user's own classes hive
// (HKEY_USERS\<SID>_Classes): that link is read, never followed, and only when it names
// exactly the hive of the scope's user is the hive's top key opened instead, as itself.
// Any other link gives the Link state.
Level OpenScopeClasses(LevelRegistry& registry, const InstallScope& scope, std::uint32_t access);

// The key above the scope's Classes, "Software", with the access: where a user has no
// Classes key yet (Wine makes none), the walk creates it there.
Level OpenScopeSoftware(LevelRegistry& registry, const InstallScope& scope, std::uint32_t access);

inline constexpr const wchar_t* kClassesName = L"Classes";

}  // namespace tolvex
