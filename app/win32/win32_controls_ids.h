// The window identifiers of the dialog's controls and menu entries, shared with the
// programs that drive the dialog from outside.
#pragma once

#include "dialog/form.h"

namespace tolvex {

inline constexpr int kFirstControlWindowId = 1000;

constexpr int ControlWindowId(ControlId control) {
    return kFirstControlWindowId + static_cast<int>(control);
}

constexpr ControlId ControlFromWindowId(int windowId) {
    return static_cast<ControlId>(windowId - kFirstControlWindowId);
}

constexpr bool IsControlWindowId(int windowId) {
    return windowId >= kFirstControlWindowId && windowId <= ControlWindowId(ControlId::comAllUsers);
}

}  // namespace tolvex
