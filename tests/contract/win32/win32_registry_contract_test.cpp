// The registry contract against the real registry calls (Wine's registry under Wine).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32_registry.h"
#include "tests/contract/registry_contract.h"

#include <windows.h>

namespace tolvex {
namespace {

// Gives Everyone (the world SID) exactly the rights of mask on HKEY_CURRENT_USER\path; the
// owner keeps the right to change that again.
bool SetKeyAccess(const std::string& path, DWORD mask) {
    HKEY key = nullptr;
    // Only WRITE_DAC is asked for, which the owner is granted whatever the DACL says; asking for
    // more would fail on a key that an earlier call cut down to KEY_READ.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, WRITE_DAC, &key) != ERROR_SUCCESS) {
        return false;
    }
    SID_IDENTIFIER_AUTHORITY worldAuthority = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    // An ACL must start on a DWORD boundary. One entry for a SID with one sub-authority needs 28
    // bytes (8 for the header, 20 for the entry), so 256 is ample.
    alignas(DWORD) BYTE aclBuffer[256];
    auto* acl = reinterpret_cast<PACL>(aclBuffer);
    SECURITY_DESCRIPTOR descriptor;
    // Each step needs the ones before it, and && stops at the first failure. The descriptor only
    // points to acl, so both must live until RegSetKeySecurity has replaced the key's whole DACL.
    const bool done =
        AllocateAndInitializeSid(&worldAuthority, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0,
                                 &everyone) &&
        InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION) &&
        AddAccessAllowedAce(acl, ACL_REVISION, mask, everyone) &&
        InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
        SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) &&
        RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor) == ERROR_SUCCESS;
    if (everyone != nullptr) FreeSid(everyone);
    RegCloseKey(key);
    return done;
}

bool RunsUnderWine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

class Win32RegistryWorld final : public RegistryWorld {
public:
    Registry& registry() override { return registry_; }

    // Wine's registry sorts values and compares names in lower case.
    RegistryBehaviour behaviour() const override {
        const bool wine = RunsUnderWine();
        return {wine, wine};
    }

    void MakeReadOnly(const std::string& path) override {
        EXPECT_TRUE(SetKeyAccess(path, KEY_READ)) << path;
        // Recorded even if the change failed, as EXPECT_TRUE does not end the call.
        locked_.push_back(path);
    }

    void RestoreAccess() override {
        // Grants Everyone full access instead of bringing back the earlier DACL.
        for (const std::string& path : locked_) EXPECT_TRUE(SetKeyAccess(path, KEY_ALL_ACCESS));
        locked_.clear();
    }

private:
    Win32Registry registry_;
    std::vector<std::string> locked_;
};

}  // namespace

// Outside the unnamed namespace, so that win32_module_limits_test.cpp can link to it.
std::unique_ptr<RegistryWorld> MakeWin32RegistryWorld() {
    return std::make_unique<Win32RegistryWorld>();
}

INSTANTIATE_TEST_SUITE_P(Win32, RegistryContract,
                         ::testing::Values(RegistryWorldFactory{
                             "Win32", [] { return std::make_unique<Win32RegistryWorld>(); }}),
                         RegistryWorldName);

}  // namespace tolvex
