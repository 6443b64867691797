// Another program run to its end, for the tools the tests call (regedit, reg, cmd).
#pragma once

#include <string>

#include <windows.h>

namespace tolvex::e2e {

// Starts the command line and waits for the program to end; gives its exit code. Throws
// when it cannot start or does not end within the time.
DWORD RunAndWait(std::wstring commandLine, DWORD milliseconds = 120000);

}  // namespace tolvex::e2e
