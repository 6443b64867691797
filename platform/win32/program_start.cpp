/*
 * Prepares the process for its windows; RestrictDllSearch comes first, so that the DLLs
 * RegisterControlClasses brings in are already searched for under its limits.
 */
#include "platform/win32/program_start.h"

#include "platform/win32/system_function.h"

#include <windows.h>

#include <commctrl.h>

namespace tolvex {

void RestrictDllSearch() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // PERMANENT keeps later calls in this process from changing the mode back.
    SetSearchPathMode(BASE_SEARCH_PATH_ENABLE_SAFE_SEARCHMODE | BASE_SEARCH_PATH_PERMANENT);
}

void RegisterControlClasses() {
    using InitControls = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const auto init = LoadSystemFunction<InitControls>(L"comctl32.dll", "InitCommonControlsEx");
    if (init == nullptr) return;
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    // The list view, the standard controls and, among the tab classes, the tooltip.
    controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES;
    init(&controls);
}

}  // namespace tolvex
