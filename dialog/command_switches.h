// The switches of a run without a window, read from the program's arguments (without the
// program's own name): "/install [N ...] [/files | /folders]", "/uninstall" and "/?",
// each also with '-' for '/', in any case.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/target_flags.h"

namespace tolvex {

enum class SwitchAction {
    Dialog,     // no argument: the dialog
    Install,    // the chosen commands for the chosen targets, the others removed
    Uninstall,  // all commands removed
    Usage,      // "/?" among the arguments
    Invalid,    // an unknown switch, a bad command number or switches that do not go together
};

struct CommandSwitches {
    SwitchAction action = SwitchAction::Dialog;
    // Install: commands 1 to 5 at indexes 0 to 4; all of them when none is named.
    std::array<bool, kCommandCount> commands{};
    std::int32_t targets = kBothTargets;
    // Invalid: the first argument that is not taken.
    std::wstring refused;
};

CommandSwitches ParseSwitches(const std::vector<std::wstring>& arguments);

}  // namespace tolvex
