#include "registration/folder_access.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "registration/program_files.h"

namespace tolvex {
namespace {

// The rights that let a user put another program in the folder's place or in Tolvex.Dll's:
// write or add a file, append or add a folder, delete a child, delete, change the
// permissions, take the ownership, and the generic rights that hold writing.
constexpr std::uint32_t kChangingRights = 0x00000002u | 0x00000004u | 0x00000040u | 0x00010000u |
                                          0x00040000u | 0x00080000u | 0x10000000u | 0x40000000u;

bool IsOtherUser(Trustee trustee) { return trustee != Trustee::Other; }

bool OpenToOthers(const Account& account, const std::wstring& path) {
    const std::optional<std::vector<AccessEntry>> entries = account.AccessOf(path);
    return !entries || OthersMayChange(*entries);
}

}  // namespace

bool OthersMayChange(const std::vector<AccessEntry>& entries) {
    return std::any_of(entries.begin(), entries.end(), [](const AccessEntry& entry) {
        return entry.allows && !entry.inheritOnly && IsOtherUser(entry.trustee) &&
               (entry.mask & kChangingRights) != 0;
    });
}

bool ProgramOpenToOthers(const Account& account, const std::wstring& appDir) {
    return OpenToOthers(account, appDir) || OpenToOthers(account, appDir + kCompanionFile);
}

}  // namespace tolvex
