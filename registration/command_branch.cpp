#include "registration/command_branch.h"

#include <utility>

namespace tolvex {
namespace {

// What a level that is not opened tells of the keys below it: nothing is there below a
// missing key or a link, which the walk never follows; anything may be below a key that
// refuses to open.
KeyPresence PresenceBelow(LevelState state) {
    return state == LevelState::Refused ? KeyPresence::Unknown : KeyPresence::Absent;
}

}  // namespace

CommandBranch OpenBranch(LevelRegistry& registry, const Level& classes, const std::wstring& name,
                         std::uint32_t access) {
    CommandBranch branch;
    if (classes.state != LevelState::Opened) {
        branch.state = classes.state;
        return branch;
    }
    Level top = OpenLevel(registry, classes.key.handle(), name, access);
    branch.state = top.state;
    if (top.state != LevelState::Opened) return branch;
    branch.top = std::move(top.key);
    Level shell = OpenLevel(registry, branch.top.handle(), kShellName, access);
    branch.state = shell.state;
    if (shell.state == LevelState::Opened) branch.shell = std::move(shell.key);
    return branch;
}

KeyPresence CommandKeyPresence(LevelRegistry& registry, const CommandBranch& branch,
                               const std::wstring& name) {
    if (branch.state != LevelState::Opened) return PresenceBelow(branch.state);
    const LevelState state = OpenLevel(registry, branch.shell.handle(), name, kKeyRead).state;
    if (state == LevelState::Missing || state == LevelState::Refused) return PresenceBelow(state);
    return KeyPresence::Present;
}

}  // namespace tolvex
