// The tooltips of another process.
#pragma once

#include <string>

#include <windows.h>

namespace tolvex::e2e {

// The tooltip of the process that is shown; null when none is.
HWND ShownTooltip(DWORD processId);
// The text of the tool whose tip the tooltip shows; empty when it shows none.
std::wstring TooltipText(HWND tooltip, DWORD processId);

}  // namespace tolvex::e2e
