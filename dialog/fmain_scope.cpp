// The dialog's scope: its line, the commands that all users have beside one user's, the
// start for all users, and the question of a program folder that others may change.
#include "dialog/fmain.h"
#include "dialog/shortened_path.h"
#include "registration/command_walk.h"
#include "registration/folder_access.h"
#include "registration/scope_texts.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kMachineCommandsLine = L"すべてのユーザー用のコマンド: ";
constexpr const wchar_t* kLeftAlone = L"\r\n（ここでは変更しません）";
constexpr const wchar_t* kStartFailedMessage = L"管理者として Install.exe を起動できませんでした。";
// The dialog for all users, as the button starts it.
constexpr const wchar_t* kAllUsersSwitch = L"/allusers";

}  // namespace

void Fmain::ShowScope() {
    std::wstring line = ScopeLine(scope_);
    if (scope_.scope == Scope::CurrentUser) {
        const std::wstring machine = MachineCommands();
        if (!machine.empty()) line += L"\r\n" + (kMachineCommandsLine + machine) + kLeftAlone;
    }
    form_.SetText(ControlId::lblScope, line);
}

std::wstring Fmain::MachineCommands() {
    return CommandNumbersThere(InstalledCommandKeys(services_, InstallScope{}));
}

void Fmain::StartForAllUsers() {
    switch (account_.StartElevated(kAllUsersSwitch)) {
        case ElevatedStart::Started:
            // The new copy takes the lock once this one has let it go.
            form_.Close();
            return;
        case ElevatedStart::Cancelled:
            return;
        case ElevatedStart::Failed:
            services_.toolkit.ShowMessage(kStartFailedMessage, MessageIcon::Error);
            return;
    }
}

bool Fmain::FolderMayServeAllUsers() {
    if (scope_.scope != Scope::AllUsers || !ProgramOpenToOthers(account_, appDir_)) return true;
    return services_.toolkit.AskYesNo(OpenFolderQuestion(ShortenedPath(services_.app.Folder())));
}

}  // namespace tolvex
