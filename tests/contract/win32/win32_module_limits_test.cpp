// The registry modules on trees at the limits of the real registry (Wine's under Wine).
#include <gtest/gtest.h>

#include "tests/contract/module_limits.h"

namespace tolvex {

INSTANTIATE_TEST_SUITE_P(Win32, ModuleLimits,
                         ::testing::Values(LimitsWorld{{"Win32", MakeWin32RegistryWorld}}),
                         LimitsWorldName);

}  // namespace tolvex
