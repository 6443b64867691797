// For whom the program installs: all users of the machine (HKLM\Software\Classes) or the
// one user who runs it (HKCU\Software\Classes), decided once from the process's token and
// the switch that asks for one of them.
#pragma once

#include <string>

#include "platform/account.h"

namespace tolvex {

enum class Scope {
    AllUsers,
    CurrentUser,
};

// What the program works on: the scope, and for one user whose menu it is.
struct InstallScope {
    Scope scope = Scope::AllUsers;
    std::wstring userName;
    std::wstring userSid;
    // All users only because the process runs as another account than the desktop's user.
    bool anotherAccount = false;
};

// The scope that a switch asks for; None follows the process.
enum class ScopeSwitch {
    None,
    AllUsers,
    CurrentUser,
};

// Why a scope cannot be worked on by this process.
enum class ScopeRefusal {
    None,
    // All users asked for without an administrator's rights.
    NeedsAdministrator,
    // One user asked for by a process elevated with another account's password: its own
    // branch is not the menu of whoever sits at the desktop.
    AnotherAccount,
    // One user asked for by LocalSystem, which has no menu of its own.
    SystemAccount,
    // One user's scope while that user's registry hive is not loaded.
    ProfileNotLoaded,
};

struct ScopeDecision {
    InstallScope scope;
    ScopeRefusal refusal = ScopeRefusal::None;
};

// The scope of a process of these facts asked for by the switch. An administrator works
// for all users unless /currentuser asks for his own branch; anyone else for himself; a
// process elevated with another account's password and LocalSystem for all users only.
ScopeDecision DecideScope(const AccountFacts& facts, ScopeSwitch requested);

}  // namespace tolvex
