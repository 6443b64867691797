#include "dialog/command_walk.h"

#include <cstddef>

#include "platform/decimal_text.h"
#include "registry/key_ops.h"
#include "registry/value_list.h"
#include "registry/value_write.h"

namespace tolvex {
namespace {

// Whether the key, as itself, holds more than the walk writes into it: a subkey other
// than the written one, or a named value (a link shows its SymbolicLinkValue). A listing
// that fails part way shows fewer names, never more.
bool HoldsMoreThanWritten(const Services& services, const std::wstring& path,
                          const std::wstring& writtenSubkey) {
    std::wstring subkeys;
    JoinSubkeys(services, kHkeyClassesRoot, path, subkeys, LinkRule::Itself);
    std::wstring values;
    JoinValueNames(services, kHkeyClassesRoot, path, values, LinkRule::Itself);
    return (!subkeys.empty() && subkeys != writtenSubkey) ||
           values.find_first_not_of(L'\0') != std::wstring::npos;
}

// After a walk: every command key that should be gone is gone (a key counts as gone only
// when opening it reports "not found"), and every one that should be there holds nothing
// beside what the walk wrote.
bool CommandKeysAsPlanned(const Services& services, const CommandWalkPlan& plan) {
    for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
        const CommandKeyPlace& place = kCommandKeys[pass];
        if (!plan[pass].has_value()) {
            if (KeyPresent(services, kHkeyClassesRoot, place.key)) return false;
        } else if (HoldsMoreThanWritten(services, place.key, L"command") ||
                   HoldsMoreThanWritten(services, place.commandSubkey, L"")) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::wstring CommandLine(const std::wstring& programPath, int command) {
    return L"\"" + programPath + L"\" " + DecimalText(command) + L" \"%1\"";
}

bool RunCommandWalk(const Services& services, const CommandWalkPlan& plan) {
    bool written = true;
    bool changed = false;
    // Each key is deleted, written and checked as itself: a registry link planted at one
    // of the ten places, or at its "command" subkey, is removed, never followed.
    for (std::size_t pass = 0; pass < kCommandKeyCount && written; ++pass) {
        const CommandKeyPlace& place = kCommandKeys[pass];
        changed = KeyPresent(services, kHkeyClassesRoot, place.key) || changed;
        DeleteKeyTree(services, kHkeyClassesRoot, place.key);
        if (!plan[pass].has_value()) continue;
        changed = true;
        written =
            WriteValue(services, kHkeyClassesRoot, place.key, L"",
                       StringToBytes(services, plan[pass]->caption), kRegSz, LinkRule::Itself) &&
            WriteValue(services, kHkeyClassesRoot, place.commandSubkey, L"",
                       StringToBytes(services, plan[pass]->commandLine), kRegSz, LinkRule::Itself);
    }
    if (changed) services.toolkit.NotifyAssociationsChanged();
    return written && CommandKeysAsPlanned(services, plan);
}

}  // namespace tolvex
