// The platform of one test with the real system's code page (Wine's under Wine) in place
// of the fixed one: for the settings module against the platform's own profile calls.
// Windows build only.
#pragma once

#include <memory>
#include <utility>

#include "platform/win32/win32_system_info.h"
#include "tests/support/world.h"

namespace tolvex::testing {

struct RealCodePageWorld {
    RealCodePageWorld() = default;
    // The same platform over another code page's conversion of the process.
    explicit RealCodePageWorld(std::unique_ptr<AnsiCodec> codec) : world(std::move(codec)) {}

    World world;
    Win32SystemInfo system;
    Services services{world.registry, *world.files, *world.ansi,  *world.numbers,
                      system,         world.app,    world.toolkit};
};

}  // namespace tolvex::testing
