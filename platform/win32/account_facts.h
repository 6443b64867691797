// The facts of this process's token that tell for whom it installs.
#pragma once

#include <string>

#include "platform/account.h"

namespace tolvex {

// Read once: elevation, LocalSystem, the user and the session's signed-in user, whether the
// user's hive is loaded, and the user's own programs folder.
AccountFacts ReadAccountFacts();

// The identifier, in text, of the user signed in to the session when the facts say that it
// is another user than the token's; empty otherwise or when it cannot be told.
std::wstring SignedInUserSid(const AccountFacts& facts);

}  // namespace tolvex
