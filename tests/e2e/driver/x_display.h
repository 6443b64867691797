// Real input on the X display that Wine draws on, through xdotool: the events reach the
// program as a person's would, through the X server and Wine's own input handling.
#pragma once

#include <string>

#include <windows.h>

namespace tolvex::e2e {

// Runs the shell command on the Linux side and waits until it has finished.
bool RunOnDisplay(const std::string& command);
// Puts the pointer on a blank spot of the window's client area, where it lights up no
// control.
bool PointInto(HWND window);
// Puts the pointer on a blank spot of the window's client area, which gives the window
// the keyboard on a display without a window manager, and types the keys (xdotool key
// names, such as "Tab", "space", "Return", "alt+F4").
bool PressKeys(HWND window, const std::string& keys);
// Clicks the left mouse button at the point of the screen.
bool ClickAt(POINT screen);

}  // namespace tolvex::e2e
