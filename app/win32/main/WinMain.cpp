// Install.exe: builds the platform services, the dialog window and its logic, and runs
// the window until it closes; with switches, runs them without a window.
#include "app/win32/dialog_not_opened.h"
#include "app/win32/one_dialog.h"
#include "app/win32/run_without_window.h"
#include "app/win32/win32_form.h"
#include "dialog/fmain.h"
#include "dialog/fmain_layout.h"
#include "platform/win32/program_start.h"
#include "platform/win32/starter_console.h"
#include "platform/win32/win32_platform.h"
#include "registration/install_scope.h"
#include "registration/scope_texts.h"

#include <optional>

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
    tolvex::RestrictDllSearch();
    // With switches the program runs without a window and answers with its exit code.
    const std::optional<tolvex::CommandSwitches> switches =
        tolvex::ParseSwitches(tolvex::ProgramArguments(arguments));
    if (switches && switches->action != tolvex::SwitchAction::Dialog) {
        return tolvex::RunWithoutWindow(*switches);
    }
    tolvex::RegisterControlClasses();

    tolvex::Win32Platform world;
    const tolvex::ScopeSwitch asked = switches ? switches->scope : tolvex::ScopeSwitch::None;
    const tolvex::ScopeDecision decision = tolvex::DecideScope(world.account.Facts(), asked);
    if (decision.refusal != tolvex::ScopeRefusal::None) {
        world.toolkit.ShowMessage(tolvex::ScopeRefusalBox(decision.refusal, decision.scope),
                                  tolvex::MessageIcon::Error);
        return 0;
    }
    tolvex::Win32Form form(tolvex::FmainLayout(decision.scope.scope), world.app);
    tolvex::Fmain dialog(world.services, form, world.account, decision.scope);
    if (!form.Load(dialog)) {
        tolvex::ReportDialogNotOpened(world.toolkit);
        return tolvex::kDialogNotOpenedExitCode;
    }
    // The load event closed the dialog after its stop box.
    if (form.Closed()) return 0;
    // A second start that passes its checks shows the running dialog and ends; the start
    // for all users from a dialog for one waits for that dialog to let the lock go.
    tolvex::OneDialogAtATime oneDialog;
    const bool handedOver = asked == tolvex::ScopeSwitch::AllUsers;
    if (!oneDialog.Take(tolvex::kFmainCaption, world.toolkit, handedOver)) return 0;
    return form.ShowAndRun();
}
