// A tooltip that tells what a control is for while the pointer rests on it.
#pragma once

#include <string>

#include <windows.h>

namespace tolvex {

// Shows the text while the pointer rests on the control, for as long as the control
// lives. The tooltip is made when the pointer first comes over the control, not with the
// window: making one costs as much as a window of its own. It belongs to the window.
void AddTooltip(HWND window, HWND control, std::wstring text);

}  // namespace tolvex
