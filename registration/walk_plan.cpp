#include "registration/walk_plan.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "registration/program_files.h"

namespace tolvex {

CommandWalkPlan InstallPlan(const std::wstring& appDir, const CommandChoices& choices) {
    const std::wstring programPath = appDir + kCompanionFile;
    CommandWalkPlan plan;
    for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
        const CommandKeyPlace& place = kCommandKeys[pass];
        const CommandChoice& choice = choices[static_cast<std::size_t>(place.command - 1)];
        if (choice.chosen && HasFlag(choice.targets, place.target)) {
            plan[pass] = CommandKeyTexts{choice.caption, CommandLine(programPath, place.command)};
        }
    }
    return plan;
}

std::optional<RefusedCaption> RefusedPlanCaption(const SettingsReading& settings,
                                                 const CommandWalkPlan& plan) {
    // A command written for files and for folders has one caption, checked once.
    std::vector<CaptionToWrite> captions;
    for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
        const int command = kCommandKeys[pass].command;
        const bool listed = std::any_of(captions.begin(), captions.end(),
                                        [command](const auto& c) { return c.command == command; });
        if (plan[pass] && !listed) captions.push_back({command, plan[pass]->caption});
    }
    return FindRefusedCaption(settings, captions);
}

}  // namespace tolvex
