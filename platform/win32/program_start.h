// The first steps of a Win32 program of ours, before it makes any window.
#pragma once

namespace tolvex {

// DLLs load from the system folder only, never from the program's folder or the
// current one, so that no file placed beside the program is loaded in its place.
void RestrictDllSearch();

// The common controls (version 6, through the manifest) are loaded here, after the search
// is restricted, not imported: an imported DLL is loaded and started with the process,
// before wWinMain, and the controls' start-up loads the theme DLL by name with the default
// search, the program's folder first.
void RegisterControlClasses();

}  // namespace tolvex
