// A tooltip that tells what a control is for while the pointer rests on it.
#pragma once

#include <string>

#include <windows.h>

namespace tolvex {

// Shows the text while the pointer rests on the control. The tooltip belongs to the
// window and goes with it; its text is a copy.
void AddTooltip(HWND window, HWND control, const std::wstring& text);

}  // namespace tolvex
