#include "platform/win32/modal_loan.h"

namespace tolvex {

void TakeInputAway(HWND window) {
    SetFocus(nullptr);
    EnableWindow(window, FALSE);
}

ModalLoan::ModalLoan(HWND window, HWND focus) {
    if (window == nullptr || IsWindowEnabled(window)) return;
    window_ = window;
    EnableWindow(window_, TRUE);
    if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}

ModalLoan::~ModalLoan() {
    // The loop may have closed the window.
    if (window_ != nullptr && IsWindow(window_)) TakeInputAway(window_);
}

}  // namespace tolvex
