#include "platform/win32/file_access.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace tolvex {
namespace {

constexpr std::uint32_t kAllAccess = 0x001F01FFu;  // FILE_ALL_ACCESS

Trustee TrusteeOf(PSID sid, const std::wstring& signedInSid) {
    if (IsWellKnownSid(sid, WinWorldSid)) return Trustee::Everyone;
    if (IsWellKnownSid(sid, WinAuthenticatedUserSid)) return Trustee::AuthenticatedUsers;
    if (IsWellKnownSid(sid, WinBuiltinUsersSid)) return Trustee::Users;
    if (IsWellKnownSid(sid, WinInteractiveSid)) return Trustee::Interactive;
    if (signedInSid.empty()) return Trustee::Other;
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text)) return Trustee::Other;
    const bool signedIn = signedInSid == text;
    LocalFree(text);
    return signedIn ? Trustee::SignedInUser : Trustee::Other;
}

// The path without a trailing backslash, except a drive's root.
std::wstring ObjectPath(const std::wstring& path) {
    if (path.size() > 3 && path.back() == L'\\') return path.substr(0, path.size() - 1);
    return path;
}

}  // namespace

std::optional<std::vector<AccessEntry>> ReadFileAccess(const std::wstring& path,
                                                       const std::wstring& signedInSid) {
    std::wstring object = ObjectPath(path);
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(object.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::vector<AccessEntry> entries = EntriesOf(dacl, signedInSid);
    LocalFree(descriptor);
    return entries;
}

std::vector<AccessEntry> EntriesOf(const ACL* dacl, const std::wstring& signedInSid) {
    std::vector<AccessEntry> entries;
    if (dacl == nullptr) entries.push_back({true, false, Trustee::Everyone, kAllAccess});
    for (DWORD index = 0; dacl != nullptr && index < dacl->AceCount; ++index) {
        void* ace = nullptr;
        if (!GetAce(const_cast<ACL*>(dacl), index, &ace)) continue;
        const auto* header = static_cast<const ACE_HEADER*>(ace);
        const bool allows = header->AceType == ACCESS_ALLOWED_ACE_TYPE;
        if (!allows && header->AceType != ACCESS_DENIED_ACE_TYPE) continue;
        // The allowed and the denied entry share their layout.
        const auto* entry = static_cast<const ACCESS_ALLOWED_ACE*>(ace);
        PSID sid = const_cast<DWORD*>(&entry->SidStart);
        entries.push_back({allows, (header->AceFlags & INHERIT_ONLY_ACE) != 0,
                           TrusteeOf(sid, signedInSid), entry->Mask});
    }
    return entries;
}

}  // namespace tolvex
