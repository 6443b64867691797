// Install.exe's start-up with marks between its phases: the start of wWinMain, the common
// controls loaded, the platform made, the window and its controls created (the load event
// begins), the load event's end, and the window shown and idle; with the time of the load
// event's registry, file and screen-font calls and of its settings file as shares. It
// makes the same calls in the same order as Install.exe and has the same imports.
#include "app/win32/one_dialog.h"
#include "app/win32/win32_form.h"
#include "benchmarks/startup_phases/timed_services.h"
#include "benchmarks/support/phase_marks.h"
#include "dialog/fmain.h"
#include "dialog/fmain_layout.h"
#include "platform/win32/program_start.h"
#include "platform/win32/starter_console.h"
#include "registration/command_switches.h"
#include "registration/install_scope.h"

#include <optional>

#include <windows.h>

namespace tolvex::bench {
namespace {

// The load event of the dialog with a mark at its start and at its end.
class MarkedLoad final : public FormEvents {
public:
    explicit MarkedLoad(FormEvents& dialog) : dialog_(dialog) {}
    void OnLoad() override {
        Mark("load event begins");
        dialog_.OnLoad();
        Mark("load event ends");
    }
    void OnClick(ControlId control) override { dialog_.OnClick(control); }
    void OnListChanged() override { dialog_.OnListChanged(); }

private:
    FormEvents& dialog_;
};

}  // namespace
}  // namespace tolvex::bench

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
    using namespace tolvex::bench;
    Mark("main");
    WatchForIdle(tolvex::kFmainCaption);
    // As in Install.exe: the DLL search restricted, the switches read, then the common
    // controls loaded from the system folder; the scope follows the process's account;
    // the one instance is taken right before the window is shown.
    tolvex::RestrictDllSearch();
    const std::optional<tolvex::CommandSwitches> switches =
        tolvex::ParseSwitches(tolvex::ProgramArguments(arguments));
    tolvex::RegisterControlClasses();
    Mark("common controls");
    int result = 0;
    {
        TimedWorld world;
        const tolvex::ScopeSwitch asked = switches ? switches->scope : tolvex::ScopeSwitch::None;
        const tolvex::ScopeDecision decision =
            tolvex::DecideScope(world.real.account.Facts(), asked);
        tolvex::Win32Form form(tolvex::FmainLayout(decision.scope.scope), world.real.app);
        tolvex::Fmain dialog(world.services, form, world.real.account, decision.scope);
        Mark("platform made");
        MarkedLoad events(dialog);
        tolvex::OneDialogAtATime oneDialog;
        if (decision.refusal != tolvex::ScopeRefusal::None || !form.Load(events)) {
            result = 1;
        } else if (!form.Closed() && oneDialog.Take(tolvex::kFmainCaption, world.toolkit,
                                                    asked == tolvex::ScopeSwitch::AllUsers)) {
            result = form.ShowAndRun();
        }
    }
    PrintMarks();
    return result;
}
