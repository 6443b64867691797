// Installing and uninstalling: the walk of the list's choices, and its box.
#include <cstddef>

#include "dialog/fmain.h"
#include "registration/command_walk.h"
#include "registration/scope_texts.h"
#include "registration/walk_plan.h"

namespace tolvex {
namespace {

// Put before either message, it turns the word for installing into the one for uninstalling.
constexpr const wchar_t* kUninstallPrefix = L"アン";
constexpr const wchar_t* kSuccessMessage = L"インストールに成功しました！";
constexpr const wchar_t* kFailureMessage = L"インストールに失敗しました。";

}  // namespace

void Fmain::ApplyRegistration(Registration action) {
    const bool install = action == Registration::Install;
    const CommandWalkPlan plan = install ? ListPlan() : CommandWalkPlan{};
    if (!CaptionsMayBeWritten(plan)) return;
    if (install && !FolderMayServeAllUsers()) return;
    const bool succeeded = RunCommandWalk(services_, scope_, plan);
    // Uninstalling is offered exactly while there is something to remove.
    form_.SetEnabled(ControlId::comInstall1,
                     AnyKeyMayBeThere(InstalledCommandKeys(services_, scope_)));
    const std::wstring prefix = install ? L"" : kUninstallPrefix;
    std::wstring message = prefix + (succeeded ? kSuccessMessage : kFailureMessage);
    // One user's uninstall leaves the commands of all users, which the menu still shows.
    if (!install && scope_.scope == Scope::CurrentUser) {
        const std::wstring machine = MachineCommands();
        if (!machine.empty()) message += MachineCommandsRemainText(machine);
    }
    services_.toolkit.ShowMessage(message,
                                  succeeded ? MessageIcon::Information : MessageIcon::Error);
}

CommandWalkPlan Fmain::ListPlan() {
    CheckList& list = form_.Installs();
    CommandChoices choices;
    // Unchecked items are handed over too, with their mark, so that InstallPlan sees every
    // command.
    for (std::size_t item = 0; item < choices.size(); ++item) {
        const int index = static_cast<int>(item);
        choices[item] = {list.Checked(index), list.ItemData(index), list.ItemText(index)};
    }
    return InstallPlan(appDir_, choices);
}

}  // namespace tolvex
