// One copy of the program at a time: the first start holds a named mutex for as long as
// it runs; a later start finds it held.
#pragma once

#include "platform/win32/scoped_win32.h"

#include <windows.h>

namespace tolvex {

class SingleInstance {
public:
    // The name lies in the session's own namespace ("Local\...").
    explicit SingleInstance(const wchar_t* name);

    // False when another copy holds the name.
    bool First() const { return first_; }

private:
    ScopedHandle mutex_;
    bool first_ = true;
};

}  // namespace tolvex
