// The platform of one test: the portable stand-ins, every test its own.
#pragma once

#include "platform/portable/world/portable_world.h"

namespace tolvex::testing {

using World = PortableWorld;

}  // namespace tolvex::testing
