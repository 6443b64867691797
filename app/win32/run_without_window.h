// Install.exe started with switches: the install or uninstall without a window, its exit
// code and its one line for the console it was started from.
#pragma once

#include "registration/command_switches.h"

namespace tolvex {

// The exit code of the run of the switches, which are not those of the dialog.
int RunWithoutWindow(const CommandSwitches& switches);

}  // namespace tolvex
