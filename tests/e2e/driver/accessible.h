// What a screen reader is told about the windows of another process, through Microsoft
// Active Accessibility.
#pragma once

#include <optional>
#include <string>

#include <windows.h>

namespace tolvex::e2e {

struct AccessibleView {
    std::wstring name;
    RECT location;  // on the screen
};

// The accessible object of the window's client area, as a screen reader asks for it;
// no value when there is none or it does not answer.
std::optional<AccessibleView> ReadAccessible(HWND window);

}  // namespace tolvex::e2e
