// A window that holds its input, disabled as under a modal box, lent to a modal loop of
// its thread (a message box, a pop-up menu) and taken back when the loop ends.
#pragma once

#include <windows.h>

namespace tolvex {

// Disables the window and takes the focus from its controls: they keep none while it is
// disabled, and keys then go nowhere.
void TakeInputAway(HWND window);

// While it lives, a disabled window is enabled, so that a message box disables and
// enables it as it does an enabled owner and it gets the activation back, not another
// program; afterwards the window takes no input again and keeps no focus. An enabled
// window, or none, is left as it is.
class ModalLoan {
public:
    // The focus goes to the control, when it is still a window, so that the lent window
    // shows where its focus was.
    explicit ModalLoan(HWND window, HWND focus = nullptr);
    ModalLoan(const ModalLoan&) = delete;
    ModalLoan& operator=(const ModalLoan&) = delete;
    ~ModalLoan();

private:
    // The lent window; null when none was lent.
    HWND window_ = nullptr;
};

}  // namespace tolvex
