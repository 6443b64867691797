// Installing and uninstalling: the plan of the walk over the ten command keys, and its box.
#include <algorithm>

#include "dialog/command_walk.h"
#include "dialog/fmain.h"
#include "dialog/target_flags.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kUninstallPrefix = L"アン";
constexpr const wchar_t* kSuccessMessage = L"インストールに成功しました！";
constexpr const wchar_t* kFailureMessage = L"インストールに失敗しました。";

}  // namespace

void Fmain::ApplyRegistration(int index) {
    const bool install = index == 0;
    const std::wstring programPath = appDir_ + L"Tolvex.Dll";
    CheckList& list = form_.Installs();
    CommandWalkPlan plan;
    for (std::size_t pass = 0; pass < kCommandKeyCount; ++pass) {
        const CommandKeyPlace& place = kCommandKeys[pass];
        const int item = place.command - 1;
        if (WalkWritesKey(install, place, list.ItemData(item))) {
            plan[pass] =
                CommandKeyTexts{list.ItemText(item), CommandLine(programPath, place.command)};
        }
    }
    const bool succeeded = RunCommandWalk(services_, plan);
    const CommandKeySet present = InstalledCommandKeys(services_);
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

}  // namespace tolvex
