// The UTF-16 profile read against GetPrivateProfileStringW (Wine's under Wine).
#include <memory>

#include "platform/win32/win32_wide_profile.h"
#include "tests/contract/wide_profile_contract.h"

namespace tolvex {

INSTANTIATE_TEST_SUITE_P(Win32, WideProfileContract,
                         ::testing::Values(WideProfileFactory{
                             "Win32",
                             [](FileSystem&, const AnsiCodec&) {
                                 // Both arguments go unused: Win32WideProfile is given neither the
                                 // test's file system nor its codec, so what it reads must be
                                 // where the real call can find it.
                                 return std::make_unique<Win32WideProfile>();
                             }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace tolvex
