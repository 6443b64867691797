// Whether users who are not administrators may change the program that every user's menu
// runs: its folder, or Tolvex.Dll in it.
#pragma once

#include <string>
#include <vector>

#include "platform/account.h"

namespace tolvex {

// True when an entry that applies to the file itself allows one of those users to write,
// append, delete, or change the permissions or the owner. Entries that deny are not
// weighed against it: a folder that needs them to stay closed is named all the same.
bool OthersMayChange(const std::vector<AccessEntry>& entries);

// The folder (ending in a backslash) or its companion program may be changed so; an access
// list that cannot be read counts as one that allows it.
bool ProgramOpenToOthers(const Account& account, const std::wstring& appDir);

}  // namespace tolvex
