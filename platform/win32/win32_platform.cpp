#include "platform/win32/win32_platform.h"

namespace tolvex {

Win32Platform::Win32Platform()
    : services{registry, *files, *ansi, *numbers, system, app, toolkit} {}

}  // namespace tolvex
