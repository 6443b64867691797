// What the modules ask of the account that runs the program: whether it may change what
// all users share, whose menu it would change for one user, who else may change a file,
// and a start of the program again with an administrator's rights.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvex {

// The facts of the process's token that tell for whom it installs.
struct AccountFacts {
    // The token is an administrator's full one (elevated, or with no split token).
    bool elevated = false;
    // The process runs as LocalSystem, as a deployment's service does.
    bool localSystem = false;
    // The token's user is not the user signed in to the desktop the process runs on, as
    // after "run as administrator" with another account's password.
    bool anotherAccount = false;
    // The user's own registry hive is loaded: HKEY_CURRENT_USER is that user's.
    bool profileLoaded = true;
    // The token's user as its name and its security identifier ("S-1-5-21-...").
    std::wstring userName;
    std::wstring userSid;
    // The folder for programs of this user alone ("%LOCALAPPDATA%\Programs"), expanded.
    std::wstring userPrograms;
};

// Who an entry of a file's access list is about, of those that matter to the check of a
// program folder that all users' menus run from.
enum class Trustee {
    Everyone,
    AuthenticatedUsers,
    Users,
    Interactive,
    // The user signed in to the desktop, who is no administrator.
    SignedInUser,
    Other,
};

// One entry of a file's access list.
struct AccessEntry {
    bool allows = true;        // an access-allowed entry; else access-denied
    bool inheritOnly = false;  // applies only to what is created below, not to the file
    Trustee trustee = Trustee::Other;
    std::uint32_t mask = 0;  // the access mask as the entry holds it
};

// How a start of the program again with an administrator's rights went.
enum class ElevatedStart {
    Started,    // the new copy runs
    Cancelled,  // the user said no to the prompt
    Failed,     // it could not be started
};

class Account {
public:
    virtual ~Account() = default;

    virtual AccountFacts Facts() const = 0;
    // The entries of the access list of the file or folder; an access list that grants
    // everything to everyone (a null one) is one entry so; no value when it cannot be read.
    virtual std::optional<std::vector<AccessEntry>> AccessOf(const std::wstring& path) const = 0;
    // Starts this program again, with the arguments, with an administrator's rights;
    // Windows asks the user first.
    virtual ElevatedStart StartElevated(const std::wstring& arguments) = 0;
};

}  // namespace tolvex
