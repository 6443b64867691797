// The access list of a file or folder, as the entries that the program folder's check
// weighs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/account.h"

#include <windows.h>

namespace tolvex {

// The entries of the path's access list; a null list is one entry that allows everything
// to everyone; no value when it cannot be read. An entry for the identifier signedInSid
// (in text, may be empty) is about the signed-in user.
std::optional<std::vector<AccessEntry>> ReadFileAccess(const std::wstring& path,
                                                       const std::wstring& signedInSid);

// The entries of an access list as ReadFileAccess gives them; null is the list that allows
// everything to everyone. Entries of other kinds than allowed and denied are left out.
std::vector<AccessEntry> EntriesOf(const ACL* dacl, const std::wstring& signedInSid);

}  // namespace tolvex
