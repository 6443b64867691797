// The walk over the ten command keys: what it leaves at each key, and the walk itself.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "dialog/command_keys.h"
#include "platform/services.h"

namespace tolvex {

// What one walk leaves at each of the ten command keys, in the order of kCommandKeys: no value
// removes the key with its subtree; a value writes the key's caption and its "command" subkey's
// command line.
struct CommandKeyTexts {
    std::wstring caption;
    std::wstring commandLine;
};
using CommandWalkPlan = std::array<std::optional<CommandKeyTexts>, kCommandKeyCount>;

// The command line of command N: the quoted program path, N and the quoted "%1".
std::wstring CommandLine(const std::wstring& programPath, int command);

// Runs the walk of the plan; true when every one of the ten keys ended as planned. Shows no box.
bool RunCommandWalk(const Services& services, const CommandWalkPlan& plan);

}  // namespace tolvex
