// Installing and uninstalling: the walk over the ten command keys.
#include <algorithm>

#include "dialog/fmain.h"
#include "dialog/target_flags.h"
#include "platform/decimal_text.h"
#include "registry/key_ops.h"
#include "registry/value_list.h"
#include "registry/value_write.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kUninstallPrefix = L"アン";
constexpr const wchar_t* kSuccessMessage = L"インストールに成功しました！";
constexpr const wchar_t* kFailureMessage = L"インストールに失敗しました。";

// The command line of command N: the quoted program path, N and the quoted "%1".
std::wstring CommandLine(const std::wstring& programPath, int command) {
    return L"\"" + programPath + L"\" " + DecimalText(command) + L" \"%1\"";
}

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

}  // namespace

void Fmain::ApplyRegistration(int index) {
    const bool install = index == 0;
    if (install && !CaptionsMayBeWritten()) return;
    const std::wstring programPath = appDir_ + L"Tolvex.Dll";
    CheckList& list = form_.Installs();
    bool written = true;
    bool changed = false;
    // Each key is deleted, written and checked as itself: a registry link planted at one
    // of the ten places, or at its "command" subkey, is removed, never followed.
    for (auto place = kCommandKeys.begin(); place != kCommandKeys.end() && written; ++place) {
        const int item = place->command - 1;
        changed = KeyPresent(services_, kHkeyClassesRoot, place->key) || changed;
        DeleteKeyTree(services_, kHkeyClassesRoot, place->key);
        if (!WalkWritesKey(install, *place, list.ItemData(item))) continue;
        changed = true;
        written =
            WriteValue(services_, kHkeyClassesRoot, place->key, L"",
                       StringToBytes(services_, list.ItemText(item)), kRegSz, LinkRule::Itself) &&
            WriteValue(services_, kHkeyClassesRoot, place->commandSubkey, L"",
                       StringToBytes(services_, CommandLine(programPath, place->command)), kRegSz,
                       LinkRule::Itself);
    }
    if (changed) services_.toolkit.NotifyAssociationsChanged();
    const CommandKeySet present = PresentCommandKeys();
    const bool succeeded = written && CommandKeysAsAsked(install, present);
    // Uninstalling is offered exactly while there is something to remove.
    form_.SetEnabled(ControlId::comInstall1,
                     std::find(present.begin(), present.end(), true) != present.end());
    const std::wstring prefix = install ? L"" : kUninstallPrefix;
    services_.toolkit.ShowMessage(prefix + (succeeded ? kSuccessMessage : kFailureMessage),
                                  succeeded ? MessageIcon::Information : MessageIcon::Error);
}

bool Fmain::WalkWritesKey(bool install, const CommandKeyPlace& place, std::int32_t data) {
    return install && form_.Installs().Checked(place.command - 1) && HasFlag(data, place.target);
}

// A key counts as gone only when opening it reports "not found".
CommandKeySet Fmain::PresentCommandKeys() {
    CommandKeySet present{};
    for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
        present[pass] = KeyPresent(services_, kHkeyClassesRoot, kCommandKeys[pass].key);
    }
    return present;
}

bool Fmain::CommandKeysAsAsked(bool install, const CommandKeySet& present) {
    for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
        const CommandKeyPlace& place = kCommandKeys[pass];
        if (!WalkWritesKey(install, place, form_.Installs().ItemData(place.command - 1))) {
            if (present[pass]) return false;
        } else if (HoldsMoreThanWritten(services_, place.key, L"command") ||
                   HoldsMoreThanWritten(services_, place.commandSubkey, L"")) {
            return false;
        }
    }
    return true;
}

}  // namespace tolvex
