/*
 * Gathers its members into services as Win32Platform does, but without a wide profile.
 */
#include "platform/win32/win32_world.h"

namespace tolvex {

Win32World::Win32World()
    : services{registry, profile, *files, *ansi, *numbers, system, app, toolkit} {}

}  // namespace tolvex
