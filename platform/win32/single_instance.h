// One copy of the program at a time: the first start holds a named mutex for as long as
// it runs; a later start finds it held. The lock fails closed: a name that another
// program holds, as a mutex or as any other object, counts as held.
#pragma once

#include "platform/win32/scoped_win32.h"
#include "platform/win32/user_namespace.h"

#include <windows.h>

namespace tolvex {

class SingleInstance {
public:
    // The mutex lies in the user's private namespace of that name ("<name>\Lock"); where
    // the system has none, in the session's own namespace ("Local\<name>").
    explicit SingleInstance(const wchar_t* name);

    // False when another copy, or another program, holds the name.
    bool First() const { return first_; }

private:
    UserNamespace namespace_;
    ScopedHandle mutex_;
    bool first_ = false;
};

}  // namespace tolvex
