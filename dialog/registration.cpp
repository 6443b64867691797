// Installing and uninstalling: the walk over the ten command keys.
#include <algorithm>
#include <array>

#include "dialog/fmain.h"
#include "dialog/target_flags.h"
#include "registry/key_ops.h"
#include "registry/value_list.h"
#include "registry/value_write.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kUninstallPrefix = L"アン";
constexpr const wchar_t* kSuccessMessage = L"インストールに成功しました！";
constexpr const wchar_t* kFailureMessage = L"インストールに失敗しました。";
constexpr std::array<TargetFlags, 2> kWalkTargets = {TargetFiles, TargetFolders};

struct CommandKey {
    TargetFlags target;
    int command;
};

// The command key at a position of the walk: files 1 to 5, then folders 1 to 5.
CommandKey WalkKey(std::size_t pass) {
    return {kWalkTargets[pass / kCommandCount], static_cast<int>(pass % kCommandCount) + 1};
}

// The command line of command N: the quoted program path, N and the quoted "%1".
std::wstring CommandLine(const std::wstring& programPath, int command) {
    return L"\"" + programPath + L"\" " + std::to_wstring(command) + L" \"%1\"";
}

// Whether the key holds more than the walk writes into it: a subkey other than the written
// one, or a named value. A listing that fails part way shows fewer names, never more.
bool HoldsMoreThanWritten(const Services& services, const std::wstring& path,
                          const std::wstring& writtenSubkey) {
    std::wstring subkeys;
    JoinSubkeys(services, kHkeyClassesRoot, path, subkeys);
    std::wstring values;
    JoinValueNames(services, kHkeyClassesRoot, path, values);
    return (!subkeys.empty() && subkeys != writtenSubkey) ||
           values.find_first_not_of(L'\0') != std::wstring::npos;
}

}  // namespace

void Fmain::ApplyRegistration(int index) {
    const bool install = index == 0;
    const std::wstring programPath = appDir_ + L"Tolvex.Dll";
    CheckList& list = form_.Installs();
    bool written = true;
    bool changed = false;
    for (std::size_t pass = 0; pass < kCommandKeyCount && written; ++pass) {
        const auto [target, command] = WalkKey(pass);
        const std::wstring key = CommandKeyPath(target, command);
        const std::int32_t data = list.ItemData(command - 1);
        changed = KeyReadable(services_, kHkeyClassesRoot, key) || changed;
        DeleteKeyTree(services_, kHkeyClassesRoot, key);
        if (!WalkWritesKey(install, target, command, data)) continue;
        changed = true;
        written = WriteValue(services_, kHkeyClassesRoot, key, L"",
                             StringToBytes(services_, list.ItemText(command - 1)), kRegSz) &&
                  WriteValue(services_, kHkeyClassesRoot, key + L"\\command", L"",
                             StringToBytes(services_, CommandLine(programPath, command)), kRegSz);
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

bool Fmain::WalkWritesKey(bool install, TargetFlags target, int command, std::int32_t data) {
    return install && form_.Installs().Checked(command - 1) && HasFlag(data, target);
}

CommandKeySet Fmain::PresentCommandKeys() {
    CommandKeySet present{};
    for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
        const auto [target, command] = WalkKey(pass);
        present[pass] = KeyReadable(services_, kHkeyClassesRoot, CommandKeyPath(target, command));
    }
    return present;
}

bool Fmain::CommandKeysAsAsked(bool install, const CommandKeySet& present) {
    for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
        const auto [target, command] = WalkKey(pass);
        const std::wstring key = CommandKeyPath(target, command);
        if (!WalkWritesKey(install, target, command, form_.Installs().ItemData(command - 1))) {
            if (present[pass]) return false;
        } else if (HoldsMoreThanWritten(services_, key, L"command") ||
                   HoldsMoreThanWritten(services_, key + L"\\command", L"")) {
            return false;
        }
    }
    return true;
}

}  // namespace tolvex
