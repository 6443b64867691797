// Install.exe run with switches, as a deployment tool runs it: its standard output into a
// pipe, a time limit, and no window allowed to show.
#pragma once

#include <string>

#include <windows.h>

namespace tolvex::e2e {

struct SwitchRunResult {
    DWORD exitCode = 0;
    // What the program wrote to its standard output, read in the ANSI code page.
    std::wstring output;
};

// Runs the program with the switches from its own folder and waits for its end. Throws,
// after ending it, when a window of it shows or when it does not end within the time.
SwitchRunResult RunWithSwitches(const std::wstring& executable, const std::wstring& switches,
                                DWORD milliseconds = 30000);

}  // namespace tolvex::e2e
