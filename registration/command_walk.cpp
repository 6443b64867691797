// The walk over the ten command keys: every key reached one level at a time from the
// Classes key of its scope, by its own UTF-16 name relative to its parent's handle and as
// itself; everything it will change opened before its first change. The one change before
// it is an install's probe of the deepest level that is there (with the removal of probes
// that earlier runs left), a key of its own made and removed at once, which tells whether
// that level takes ordinary keys (lasting_keys.h).
#include "registration/command_walk.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/decimal_text.h"
#include "registration/command_branch.h"
#include "registration/scope_classes.h"
#include "registry/held_key.h"
#include "registry/key_level.h"
#include "registry/lasting_keys.h"
#include "registry/link_rule.h"
#include "registry/opened_tree.h"
#include "registry/value_write.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kCommandName = L"command";

// A command key and everything under it are deleted through these rights.
constexpr std::uint32_t kTreeAccess = kKeyDelete | kKeyEnumerateSubKeys | kKeyQueryValue;
// A key that the walk writes gets its value and a subkey.
constexpr std::uint32_t kWrittenAccess = kKeySetValue | kKeyCreateSubKey | kKeyQueryValue;
// A key that the walk may create under; its probe lists its subkeys too.
constexpr std::uint32_t kParentAccess = kKeyCreateSubKey | kKeyEnumerateSubKeys | kKeyQueryValue;

// "*" or "Folder" with its "shell" key, as the walk holds them.
struct Branch {
    std::wstring name;
    bool writes = false;  // the plan writes a command key under it
    CommandBranch levels;
};

std::size_t BranchIndex(const CommandKeyPlace& place) {
    return place.target == TargetFiles ? 0 : 1;
}

class CommandWalk {
public:
    CommandWalk(const Services& services, const InstallScope& scope, const CommandWalkPlan& plan)
        : services_(services), scope_(scope), plan_(plan) {}

    // Opens everything the walk will change; false, with nothing changed, when one of
    // them cannot be opened with the rights the walk needs, is a link, or is a volatile
    // key that an ordinary key would be created below.
    bool OpenAll() {
        const bool writes = std::any_of(plan_.begin(), plan_.end(),
                                        [](const auto& texts) { return texts.has_value(); });
        classes_ =
            OpenScopeClasses(services_.registry, scope_, writes ? kParentAccess : kKeyQueryValue);
        if (classes_.state == LevelState::Missing) {
            if (writes && !HoldSoftware()) return false;
        } else if (classes_.state != LevelState::Opened) {
            return false;
        }
        for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
            Branch& branch = branches_[BranchIndex(kCommandKeys[pass])];
            branch.name = KeyNames(kCommandKeys[pass].key).front();
            branch.writes = branch.writes || plan_[pass].has_value();
        }
        for (Branch& branch : branches_) {
            if (!HoldBranch(branch)) return false;
        }
        for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
            if (!OpenCommandKey(pass)) return false;
        }
        return true;
    }

    // Deletes and writes the ten keys in their order; stops at the first failure.
    bool Apply() {
        for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
            if (trees_[pass].Held()) {
                changed_ = true;
                if (!DeleteTree(services_, trees_[pass])) return false;
            }
            if (!plan_[pass]) continue;
            changed_ = true;
            if (!Write(pass, *plan_[pass])) return false;
        }
        return true;
    }

    bool Changed() const { return changed_; }

private:
    // A scope without its Classes key gets one below "Software", which must take it.
    bool HoldSoftware() {
        software_ = OpenScopeSoftware(services_.registry, scope_, kParentAccess);
        return software_.state == LevelState::Opened &&
               TakesLastingSubkeys(services_, software_.key.handle());
    }

    // A missing level is created by the write that needs it; the deepest level that is
    // there must take the ordinary keys that the walk creates below it.
    bool HoldBranch(Branch& branch) {
        const std::uint32_t access = branch.writes ? kParentAccess : kKeyQueryValue;
        branch.levels = OpenBranch(services_.registry, classes_, branch.name, access);
        const CommandBranch& levels = branch.levels;
        if (levels.state != LevelState::Opened && levels.state != LevelState::Missing) {
            return false;
        }
        // Below a Classes key that is still to be made, "Software" has been checked.
        if (!branch.writes || !classes_.key) return true;
        const HeldKey& deepest =
            levels.shell ? levels.shell : (levels.top ? levels.top : classes_.key);
        return TakesLastingSubkeys(services_, deepest.handle());
    }

    bool OpenCommandKey(std::size_t pass) {
        const Branch& branch = branches_[BranchIndex(kCommandKeys[pass])];
        if (!branch.levels.shell) return true;
        Level key = OpenLevel(services_.registry, branch.levels.shell.handle(),
                              KeyNames(kCommandKeys[pass].key).back(), kTreeAccess);
        if (key.state == LevelState::Missing) return true;
        if (key.state != LevelState::Opened) return false;
        trees_[pass] = TreeOf(std::move(key.key), false);
        return OpenSubtree(services_, trees_[pass], kTreeAccess);
    }

    bool Write(std::size_t pass, const CommandKeyTexts& texts) {
        Branch& branch = branches_[BranchIndex(kCommandKeys[pass])];
        CommandBranch& levels = branch.levels;
        if (!classes_.key)
            classes_.key = CreateLevel(software_.key, kClassesName, kParentAccess, false);
        if (!classes_.key) return false;
        if (!levels.top) levels.top = CreateLevel(classes_.key, branch.name, kParentAccess, false);
        if (!levels.top) return false;
        if (!levels.shell) levels.shell = CreateLevel(levels.top, kShellName, kParentAccess, false);
        if (!levels.shell) return false;
        const HeldKey key = CreateLevel(levels.shell, KeyNames(kCommandKeys[pass].key).back(),
                                        kWrittenAccess, true);
        if (!key || !SetText(key, texts.caption)) return false;
        const HeldKey command = CreateLevel(key, kCommandName, kWrittenAccess, true);
        return command && SetText(command, texts.commandLine);
    }

    // Creates the subkey of the parent, or opens the key there as itself: a link found in
    // its place is refused, and so is any key where the walk has just deleted its own.
    HeldKey CreateLevel(const HeldKey& parent, const std::wstring& name, std::uint32_t access,
                        bool mustBeNew) {
        KeyHandle handle = 0;
        std::uint32_t disposition = 0;
        if (services_.registry.CreateChildAsItself(parent.handle(), name, kRegOptionNonVolatile,
                                                   access | kKeyQueryValue, handle,
                                                   disposition) != kErrorSuccess) {
            return {};
        }
        HeldKey key(services_.registry, handle);
        if (disposition != kRegCreatedNewKey &&
            (mustBeNew || MayBeLinkHandle(services_.registry, handle))) {
            return {};
        }
        return key;
    }

    bool SetText(const HeldKey& key, const std::wstring& text) {
        return SetValueOfKey(services_, key.handle(), L"", StringToBytes(services_, text),
                             kRegSz) == kErrorSuccess;
    }

    const Services& services_;
    const InstallScope& scope_;
    const CommandWalkPlan& plan_;
    Level software_;
    Level classes_;
    std::array<Branch, 2> branches_;
    std::array<OpenedTree, kCommandKeyCount> trees_;
    bool changed_ = false;
};

}  // namespace

std::wstring CommandLine(const std::wstring& programPath, int command) {
    return L"\"" + programPath + L"\" " + DecimalText(command) + L" \"%1\"";
}

bool RunCommandWalk(const Services& services, const InstallScope& scope,
                    const CommandWalkPlan& plan) {
    CommandWalk walk(services, scope, plan);
    const bool walked = walk.OpenAll() && walk.Apply();
    if (walk.Changed()) services.toolkit.NotifyAssociationsChanged();
    return walked;
}

CommandKeySet InstalledCommandKeys(const Services& services, const InstallScope& scope) {
    CommandKeySet installed{};
    const Level classes = OpenScopeClasses(services.registry, scope, kKeyQueryValue);
    // "*\shell" and "Folder\shell", each opened for the first of its command keys.
    std::array<std::optional<CommandBranch>, 2> branches;
    for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
        const std::vector<std::wstring> names = KeyNames(kCommandKeys[pass].key);
        std::optional<CommandBranch>& branch = branches[BranchIndex(kCommandKeys[pass])];
        if (!branch) branch = OpenBranch(services.registry, classes, names[0], kKeyQueryValue);
        installed[pass] = CommandKeyPresence(services.registry, *branch, names[2]);
    }
    return installed;
}

std::wstring CommandNumbersThere(const CommandKeySet& keys) {
    std::wstring commands;
    for (std::size_t index = 0; index < kCommandCount; ++index) {
        if (keys[index] != KeyPresence::Present &&
            keys[kCommandCount + index] != KeyPresence::Present) {
            continue;
        }
        if (!commands.empty()) commands += L", ";
        commands += static_cast<wchar_t>(L'1' + index);
    }
    return commands;
}

bool AnyKeyMayBeThere(const CommandKeySet& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [](KeyPresence presence) { return presence != KeyPresence::Absent; });
}

}  // namespace tolvex
