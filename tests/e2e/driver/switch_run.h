// Install.exe run with switches, as a deployment tool runs it, its standard output into a
// pipe, or as a prompt runs it, on the console of this process; a time limit, and no
// window allowed to show.
#pragma once

#include <string>

#include <windows.h>

namespace tolvex::e2e {

struct SwitchRunResult {
    DWORD exitCode = 0;
    // The bytes that the program wrote to its standard output, and those bytes read as
    // UTF-8, as it writes them for a starter without a console.
    std::string bytes;
    std::wstring output;
};

enum class SwitchOutput {
    Pipe,  // a pipe of this process as its standard output
    // No standard handles, as a program of the window subsystem started from a prompt has
    // them: it finds this process's console, if any, as its starter's.
    Console,
    // This process's console as its standard output.
    ConsoleHandle,
};

// Runs the program with the switches from its own folder and waits for its end. Throws,
// after ending it, when a window of it shows or when it does not end within the time.
SwitchRunResult RunWithSwitches(const std::wstring& executable, const std::wstring& switches,
                                SwitchOutput output = SwitchOutput::Pipe,
                                DWORD milliseconds = 30000);

}  // namespace tolvex::e2e
