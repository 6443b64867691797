// Standard Win32 controls for the kinds of the dialog's layout: where a control lies, and
// the child window that shows it.
#pragma once

#include <string>
#include <vector>

#include "dialog/form.h"
#include "platform/win32/win32_window.h"

#include <windows.h>

namespace tolvex {

// The bounds of a control relative to the window's client area: controls inside a
// frame are placed relative to the frame.
TwipsRect ClientBounds(const ControlLayout& control, const std::vector<ControlLayout>& layout);

// Labels placed on the window itself size themselves to their text; labels inside a
// frame keep the box of the layout, which holds several lines.
bool SizesToText(const ControlLayout& control);

// Creates the child window of a windowed control (not of a menu or its entries) at
// its place in pixels, with its window identifier and help topic.
HWND CreateControlWindow(HWND parent, const ControlLayout& control, const RECT& pixels);

}  // namespace tolvex
