// Install.exe: builds the platform services, the dialog window and its logic, and runs
// the window until it closes.
#include "app/win32/win32_form.h"
#include "dialog/fmain.h"
#include "dialog/fmain_layout.h"
#include "platform/win32/program_start.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/win32_platform.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    tolvex::RestrictDllSearch();
    // Two dialogs at once would undo each other's work; a second start shows the first.
    const tolvex::SingleInstance instance(L"Local\\Tolvex.Install");
    if (!instance.First()) {
        tolvex::Win32Form::BringRunningToFront(tolvex::FmainLayout());
        return 0;
    }
    tolvex::RegisterControlClasses();

    tolvex::Win32Platform world;
    tolvex::Win32Form form(tolvex::FmainLayout(), world.app);
    tolvex::Fmain dialog(world.services, form);
    return form.Run(dialog);
}
