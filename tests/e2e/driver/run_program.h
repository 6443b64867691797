// Other programs started by the tests: Install.exe, the tools the tests call (regedit,
// reg, cmd), the companion program, and Linux programs on the test display.
#pragma once

#include <string>

#include "platform/win32/scoped_win32.h"

#include <windows.h>

namespace tolvex::e2e {

// A program started from a command line; the handles go with the holder, the program runs
// on. Wine runs a Linux program without a Windows process: it gives no process handle,
// and what it leaves as the thread handle is none of ours (closing it could close a handle
// that this process uses, the registry's root keys among them), so that one is kept only
// beside a process handle.
class StartedProgram {
public:
    // How the program gets its standard handles: this process's, or none at all, as the
    // Explorer or a shortcut starts a program.
    enum class Handles { Inherited, None };

    // Starts the command line, in the folder when one is given; Started() tells whether it
    // did.
    explicit StartedProgram(std::wstring commandLine, const std::wstring& folder = {},
                            Handles handles = Handles::Inherited);

    bool Started() const { return started_; }
    DWORD Id() const { return id_; }
    // True when the program has ended within the time.
    bool WaitForEnd(DWORD milliseconds) const;
    // The exit code once the program has ended; STILL_ACTIVE while it runs.
    DWORD ExitCode() const;
    void Terminate() const;

private:
    ScopedHandle process_;
    ScopedHandle thread_;
    DWORD id_ = 0;
    bool started_ = false;
};

// Starts the command line and waits for the program to end; gives its exit code. Throws
// when it cannot start or does not end within the time.
DWORD RunAndWait(std::wstring commandLine, DWORD milliseconds = 120000);

}  // namespace tolvex::e2e
