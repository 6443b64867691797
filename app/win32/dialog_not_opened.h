// What a start without arguments tells when Windows cannot make the dialog's window, a
// control or the menu (no desktop to draw on, or no resources left): nothing is changed.
#pragma once

#include "platform/toolkit.h"

namespace tolvex {

// The exit code of such a start.
inline constexpr int kDialogNotOpenedExitCode = 1;

// Writes the English line for whoever started the program, then shows the stop box where
// a box can still be shown.
void ReportDialogNotOpened(Toolkit& toolkit);

}  // namespace tolvex
