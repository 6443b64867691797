// The plan of an install walk, built the same from the dialog's list and from the switches
// of a run without a window, so that both write the same keys.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services.h"
#include "registration/command_walk.h"
#include "registration/target_flags.h"
#include "settings/caption_check.h"

namespace tolvex {

// One command as an install is asked for it.
struct CommandChoice {
    bool chosen = false;
    std::int32_t targets = kBothTargets;
    std::wstring caption;
};
using CommandChoices = std::array<CommandChoice, kCommandCount>;

// Each chosen command is written at the keys of its targets, with the companion program
// of the folder (ending in a backslash) in its command line; every other key is removed.
CommandWalkPlan InstallPlan(const std::wstring& appDir, const CommandChoices& choices);

// The first caption of the plan, in the order of the walk, that must not be written, held
// against the reading of the settings file that the captions came from; checked before
// the walk changes anything.
std::optional<RefusedCaption> RefusedPlanCaption(const SettingsReading& settings,
                                                 const CommandWalkPlan& plan);

}  // namespace tolvex
