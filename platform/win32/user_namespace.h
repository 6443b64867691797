// A private namespace of kernel object names, bound to the user and the integrity level
// of this process: only a process of that user at that level or higher can make one of
// its boundary, so no other user's process and no lower-integrity one can take a name in
// it before the program does.
#pragma once

#include <windows.h>

namespace tolvex {

class UserNamespace {
public:
    enum class State {
        Open,     // names "<name>\..." lie in it for as long as this object lives
        Missing,  // the system has no such namespaces (Wine has none)
        Refused,  // one of this boundary is there but does not open
    };

    // Makes the namespace of the name, or opens it when another process made it; the
    // name is also the prefix of the names in it.
    explicit UserNamespace(const wchar_t* name);
    ~UserNamespace();
    UserNamespace(const UserNamespace&) = delete;
    UserNamespace& operator=(const UserNamespace&) = delete;

    State Outcome() const { return state_; }

private:
    State state_ = State::Missing;
    HANDLE namespace_ = nullptr;
    decltype(&ClosePrivateNamespace) close_ = nullptr;
};

}  // namespace tolvex
