// The name that a screen reader reads for a control whose caption does not name it, such
// as a button without caption or a list named by the label beside it.
#pragma once

#include <string>

#include <windows.h>

namespace tolvex {

// The control answers a screen reader's request for its accessible object with the
// system's own object under this name, for as long as the control lives. The
// accessibility DLL is loaded at the first request, not with the program.
void NameForScreenReaders(HWND control, std::wstring name);

}  // namespace tolvex
