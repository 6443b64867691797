// The switches of a run without a window, read from the program's arguments (without the
// program's own name): "/install [N ...] [/files | /folders]", "/uninstall" and "/?",
// each also with '-' for '/', in any case; beside the first two, or alone for the dialog,
// one of "/allusers" and "/currentuser".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "registration/install_scope.h"
#include "registration/target_flags.h"

namespace tolvex {

enum class SwitchAction {
    Install,    // the chosen commands for the chosen targets, the others removed
    Uninstall,  // all commands removed
    Usage,      // "/?" alone
    Dialog,     // a scope switch alone: the dialog for that scope
    Unknown,    // an argument that is no switch of the program, or a bad command number
    Mixed,      // switches that do not go together
};

struct CommandSwitches {
    SwitchAction action = SwitchAction::Usage;
    // Install: commands 1 to 5 at indexes 0 to 4; all of them when none is named.
    std::array<bool, kCommandCount> commands{};
    std::int32_t targets = kBothTargets;
    // Install, Uninstall and Dialog: the scope asked for.
    ScopeSwitch scope = ScopeSwitch::None;
    // Unknown: the first argument that is not taken. Mixed: all the arguments, as given.
    std::wstring refused;
};

// No value without arguments: the program is the dialog.
std::optional<CommandSwitches> ParseSwitches(const std::vector<std::wstring>& arguments);

}  // namespace tolvex
