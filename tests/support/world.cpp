/*
 * Hands the world's own members to services; files, ansi and numbers are dereferenced, so they
 * must be set before services is initialised.
 */
#include "tests/support/world.h"

namespace tolvex::testing {

World::World() : services{registry, profile, *files, *ansi, *numbers, system, app, toolkit} {}

}  // namespace tolvex::testing
