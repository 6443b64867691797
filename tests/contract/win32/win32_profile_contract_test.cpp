// The profile contract against the real profile calls (Wine's under Wine).
#include <memory>

#include "platform/win32/win32_profile.h"
#include "tests/contract/profile_contract.h"

namespace tolvex {

INSTANTIATE_TEST_SUITE_P(
    Win32, ProfileContract,
    ::testing::Values(ProfileFactory{
        "Win32", [](FileSystem&, const AnsiCodec&) { return std::make_unique<Win32Profile>(); }}),
    ProfileFactoryName);

}  // namespace tolvex
