#include "dialog/walk_plan.h"

#include <cstddef>
#include <vector>

#include "dialog/program_files.h"
#include "settings/settings_file.h"

namespace tolvex {

CommandWalkPlan InstallPlan(const std::wstring& appDir, const CommandChoices& choices) {
    const std::wstring programPath = appDir + kCompanionFile;
    CommandWalkPlan plan;
    for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
        const CommandKeyPlace& place = kCommandKeys[pass];
        // Commands count from 1 and the array from 0: command 3 is read from choices[2].
        const CommandChoice& choice = choices[static_cast<std::size_t>(place.command - 1)];
        if (choice.chosen && HasFlag(choice.targets, place.target)) {
            plan[pass] = CommandKeyTexts{choice.caption, CommandLine(programPath, place.command)};
        }
    }
    return plan;
}

std::optional<RefusedCaption> RefusedPlanCaption(const Services& services,
                                                 const CommandWalkPlan& plan) {
    std::vector<CaptionToWrite> captions;
    for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
        if (plan[pass]) captions.push_back({kCommandKeys[pass].command, plan[pass]->caption});
    }
    return FindRefusedCaption(services, IniFilePath(services), captions);
}

}  // namespace tolvex
