// A run without a window: the switches' install or uninstall with the dialog's checks and
// walk, answered with an exit code and one line for the console it was started from.
#pragma once

#include <string>

#include "platform/account.h"
#include "platform/services.h"
#include "registration/command_switches.h"

namespace tolvex {

enum class SilentExit : int {
    Done = 0,
    // A key could not be written or removed.
    KeyFailed = 1,
    // The program cannot run here: a missing file, a refused folder, another instance, a
    // scope that the process cannot work on.
    CannotRun = 2,
    // An unknown switch, a bad command number or switches that do not go together; nothing
    // changed.
    BadSwitch = 87,
};

// What the run needs beside the platform.
class SilentHost {
public:
    virtual ~SilentHost() = default;

    // Takes the one-instance lock for the rest of the program's life; false when another
    // instance, or another program, holds it.
    virtual bool TakeLock() = 0;
    // Writes one line where whoever started the program reads it: false when nobody can,
    // with no console to write to and no output redirected.
    virtual bool WriteLine(const std::wstring& line) = 0;
};

// Runs the switches. "/?" writes the usage as its line, or shows it in a box when nobody
// would read that line: the only box of such a run.
// The scope follows the account's token and the switches' scope switch.
SilentExit RunSwitches(const Services& services, const CommandSwitches& switches,
                       const Account& account, SilentHost& host);

}  // namespace tolvex
