// Install.exe: builds the platform services, the dialog window and its logic, and runs
// the window until it closes.
#include "app/win32/one_dialog.h"
#include "app/win32/win32_form.h"
#include "dialog/fmain.h"
#include "dialog/fmain_layout.h"
#include "platform/win32/program_start.h"
#include "platform/win32/win32_platform.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    tolvex::RestrictDllSearch();
    tolvex::RegisterControlClasses();

    tolvex::Win32Platform world;
    tolvex::Win32Form form(tolvex::FmainLayout(), world.app);
    tolvex::Fmain dialog(world.services, form);
    // A second start that passes its checks shows the running dialog and ends.
    tolvex::OneDialogAtATime oneDialog;
    return form.Run(dialog, [&oneDialog] { return oneDialog.Take(); });
}
