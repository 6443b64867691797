/*
 * Claims the instance lock or, failing that, looks for the running dialog to raise.
 */
#include "app/win32/one_dialog.h"

#include "app/win32/win32_form.h"

namespace tolvex {

bool OneDialogAtATime::Take(const wchar_t* caption) {
    instance_.emplace(kOneInstanceName);
    if (instance_->First()) return true;
    Win32Form::BringRunningToFront(caption);
    return false;
}

}  // namespace tolvex
