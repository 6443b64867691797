#include "app/win32/one_dialog.h"

#include "app/win32/win32_form.h"
#include "dialog/fmain_layout.h"

namespace tolvex {

bool OneDialogAtATime::Take() {
    instance_.emplace(kOneInstanceName);
    if (instance_->First()) return true;
    Win32Form::BringRunningToFront(FmainLayout());
    return false;
}

}  // namespace tolvex
