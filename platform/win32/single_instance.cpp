#include "platform/win32/single_instance.h"

namespace tolvex {

SingleInstance::SingleInstance(const wchar_t* name) : mutex_(CreateMutexW(nullptr, FALSE, name)) {
    // A mutex that cannot be made at all does not keep the program from running.
    first_ = !mutex_ || GetLastError() != ERROR_ALREADY_EXISTS;
}

}  // namespace tolvex
