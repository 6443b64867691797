// Install.exe: builds the platform services, the dialog window and its logic, and runs
// the window until it closes.
#include "dialog/fmain.h"
#include "dialog/fmain_layout.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_world.h"

#include <windows.h>

#include <commctrl.h>

namespace {

// DLLs load from the system folder only, never from the program's folder or the
// current one, so that no file placed beside Install.exe is loaded in its place.
void RestrictDllSearch() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetSearchPathMode(BASE_SEARCH_PATH_ENABLE_SAFE_SEARCHMODE | BASE_SEARCH_PATH_PERMANENT);
}

// The common controls (version 6, through the manifest) are loaded here, after the search
// is restricted, not imported: an imported DLL is loaded and started with the process,
// before wWinMain, and the controls' start-up loads the theme DLL by name with the default
// search, the program's folder first.
void RegisterControlClasses() {
    using InitControls = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const HMODULE controlsDll = LoadLibraryW(L"comctl32.dll");
    if (controlsDll == nullptr) return;
    const auto init = reinterpret_cast<InitControls>(
        reinterpret_cast<void (*)()>(GetProcAddress(controlsDll, "InitCommonControlsEx")));
    if (init == nullptr) return;
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES;
    init(&controls);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    RestrictDllSearch();
    // Two dialogs at once would undo each other's work; a second start shows the first.
    const tolvex::SingleInstance instance(L"Local\\Tolvex.Install");
    if (!instance.First()) {
        tolvex::Win32Form::BringRunningToFront(tolvex::FmainLayout());
        return 0;
    }
    RegisterControlClasses();

    tolvex::Win32World world;
    tolvex::Win32Form form(tolvex::FmainLayout(), world.app);
    tolvex::Fmain dialog(world.services, form);
    return form.Run(dialog);
}
