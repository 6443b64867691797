// The walk over the ten command keys that installing and uninstalling run, and the probe
// that tells which of them are there; both work on the Classes key of their scope.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/services.h"
#include "registration/command_branch.h"
#include "registration/command_keys.h"
#include "registration/install_scope.h"

namespace tolvex {

// What one walk leaves at each of the ten command keys, in the order of kCommandKeys: no
// value removes the key with its subtree; a value writes the key's caption and its
// "command" subkey's command line.
struct CommandKeyTexts {
    std::wstring caption;
    std::wstring commandLine;
};
using CommandWalkPlan = std::array<std::optional<CommandKeyTexts>, kCommandKeyCount>;

// The command line of command N: the quoted program path, N and the quoted "%1".
std::wstring CommandLine(const std::wstring& programPath, int command);

// Runs the walk of the plan; true when every one of the ten keys ended as planned. Shows
// no box. Before its first change the walk opens every key it will delete and every key
// it will create under, one level at a time as itself; when one of them cannot be opened
// so, is a registry link, or is a volatile key that cannot take the ordinary keys the
// walk creates, it changes nothing and gives false.
bool RunCommandWalk(const Services& services, const InstallScope& scope,
                    const CommandWalkPlan& plan);

// Whether each of the ten command keys is there, in the order of kCommandKeys.
using CommandKeySet = std::array<KeyPresence, kCommandKeyCount>;

// The command keys that stand at their places, as the walk reaches them: one level at a
// time as itself for reading; a key is gone only when opening it reports "not found",
// and a link above the ten places hides them.
CommandKeySet InstalledCommandKeys(const Services& services, const InstallScope& scope);

// The commands with a key there for files or for folders, as "1, 3"; empty for none.
std::wstring CommandNumbersThere(const CommandKeySet& keys);

// Whether any of the keys is there or may be, so that uninstalling has something to do.
bool AnyKeyMayBeThere(const CommandKeySet& keys);

}  // namespace tolvex
