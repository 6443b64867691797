// Holding the form's input while a handler runs: the window is disabled, as under a
// modal box, so that a yield to message processing lets it paint but hands it no click,
// key or close.
#include "app/win32/win32_form.h"
#include "platform/win32/modal_loan.h"
#include "platform/win32/pending_input.h"

#include <windows.h>

namespace tolvex {

void Win32Form::HoldInput(bool held) {
    if (held == inputHeld_) return;
    inputHeld_ = held;
    if (!window_) return;
    if (held) {
        focusBeforeHold_ = GetFocus();
        TakeInputAway(window_.Get());
        return;
    }
    // What the user did while the window took nothing is not done afterwards, as on a
    // window disabled under a modal box: a second click on a button starts no second walk.
    DropPendingInput();
    EnableWindow(window_.Get(), TRUE);
    RestoreFocusAfterHold();
}

void Win32Form::RestoreFocusAfterHold() {
    HWND control = focusBeforeHold_;
    focusBeforeHold_ = nullptr;
    // Where the window had no focus (another program's window had the keyboard) it
    // takes none now.
    if (control == nullptr) return;
    if (!IsWindow(control) || GetParent(control) != window_.Get()) {
        control = WindowOf(ControlId::lstInstalls);
    }
    // A control disabled meanwhile hands the focus to the next one, as in a dialog box.
    if (control != nullptr && !IsWindowEnabled(control)) {
        control = GetNextDlgTabItem(window_.Get(), control, FALSE);
    }
    if (control != nullptr) SetFocus(control);
}

}  // namespace tolvex
