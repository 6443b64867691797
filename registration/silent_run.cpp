#include "registration/silent_run.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "platform/decimal_text.h"
#include "registration/command_walk.h"
#include "registration/fault_texts.h"
#include "registration/folder_access.h"
#include "registration/install_scope.h"
#include "registration/program_files.h"
#include "registration/scope_texts.h"
#include "registration/startup_checks.h"
#include "registration/walk_plan.h"
#include "settings/add_backslash.h"
#include "settings/settings_file.h"

namespace tolvex {
namespace {

// Its lines are broken here, as every box's are, each short enough that the message box
// does not wrap it at 96 or 144 dpi.
constexpr const wchar_t* kUsage =
    L"Install.exe /install [N ...] [/files | /folders]\r\n"
    L"    [/allusers | /currentuser]\r\n"
    L"Install.exe /uninstall [/allusers | /currentuser]\r\n"
    L"Install.exe [/allusers | /currentuser]\r\n"
    L"Install.exe /?\r\n"
    L"\r\n"
    L"/install: コマンド N（1～5、複数可。省略するとすべて）を\r\n"
    L"    インストールし、ほかのコマンドを削除します。\r\n"
    L"/files: ファイルにだけ適用します。\r\n"
    L"/folders: フォルダにだけ適用します。\r\n"
    L"    どちらもないときは両方に適用します。\r\n"
    L"/uninstall: すべてのコマンドを削除します。\r\n"
    L"/allusers: すべてのユーザーのメニューに\r\n"
    L"    （HKLM\\Software\\Classes）。管理者が必要です。\r\n"
    L"/currentuser: このユーザーのメニューに\r\n"
    L"    （HKCU\\Software\\Classes）。権限は要りません。\r\n"
    L"    どちらもないときは、管理者として動くと\r\n"
    L"    すべてのユーザー、ほかはこのユーザーです。\r\n"
    L"/?: この説明を表示します。\r\n"
    L"スイッチを付けるとウィンドウを開かずに処理し、\r\n"
    L"なければダイアログが開きます。\r\n"
    L"\r\n"
    L"終了コード:\r\n"
    L"0  完了\r\n"
    L"1  レジストリのキーを書き込めないか、削除できない\r\n"
    L"2  ここでは実行できない。何も変更していません\r\n"
    L"   （見つからないファイル、使えないフォルダ、\r\n"
    L"   同じユーザーの実行中の Install.exe、\r\n"
    L"   ロックの名前を持つほかのプログラム、\r\n"
    L"   Install.ini の書き込めない名前、\r\n"
    L"   文字コードを判別できない Install.ini、\r\n"
    L"   管理者でない /allusers、\r\n"
    L"   このユーザーに使えない /currentuser）\r\n"
    L"87  不明なスイッチかコマンド番号、または一緒に\r\n"
    L"    使えないスイッチ（/files と /folders、\r\n"
    L"    /uninstall や /? とほかの引数など）。\r\n"
    L"    何も変更していません";

// One line from its parts.
std::wstring Joined(std::initializer_list<std::wstring_view> parts) {
    std::wstring line;
    for (const std::wstring_view part : parts) line += part;
    return line;
}

std::wstring FolderFaultLine(FolderFault fault, const std::wstring& folder) {
    const FaultText& text = TextOf(fault);
    return Joined({L"Cannot run from the folder \"", folder, L"\": ", text.lineWhy, text.lineEnd});
}

std::wstring RefusedCaptionLine(const RefusedCaption& refused) {
    const FaultText& text = TextOf(refused.fault);
    if (!NamesTheCommand(refused.fault)) {
        return Joined({L"Cannot install: ", text.lineWhy, text.lineEnd});
    }
    return Joined({L"Cannot install: the caption of command ", DecimalText(refused.command), L" ",
                   text.lineWhy, text.lineEnd});
}

// The commands and targets of an install, as "commands 2 4 for folders".
std::wstring Chosen(const CommandSwitches& switches) {
    std::wstring chosen = L"commands";
    for (std::size_t index = 0; index < switches.commands.size(); ++index) {
        if (switches.commands[index]) chosen += {L' ', static_cast<wchar_t>(L'1' + index)};
    }
    switch (switches.targets) {
        case TargetFiles:
            return chosen + L" for files";
        case TargetFolders:
            return chosen + L" for folders";
        default:
            return chosen + L" for files and folders";
    }
}

// One user's uninstall names the commands that all users keep, which the menu still shows.
std::wstring MachineCommandsLeft(const Services& services, const InstallScope& scope) {
    if (scope.scope != Scope::CurrentUser) return L"";
    const std::wstring commands = CommandNumbersThere(InstalledCommandKeys(services, {}));
    if (commands.empty()) return L"";
    return L" The commands for all users (" + commands +
           L") remain; only an administrator can remove them (/allusers).";
}

CommandWalkPlan SwitchesPlan(const Services& services, const SettingsReading& settings,
                             const std::wstring& appDir, const CommandSwitches& switches) {
    CommandChoices choices;
    for (std::size_t index = 0; index < choices.size(); ++index) {
        const int command = static_cast<int>(index) + 1;
        choices[index] = {switches.commands[index], switches.targets,
                          CommandCaption(services, settings, command)};
    }
    return InstallPlan(appDir, choices);
}

// The checks of the dialog's start-up, then the lock; the line of the first that fails.
std::wstring WhyNotHere(const Services& services, const std::wstring& appDir, bool install,
                        SilentHost& host) {
    const FolderFault folderFault = ProgramFolderFault(services, appDir);
    if (folderFault != FolderFault::None) {
        return FolderFaultLine(folderFault, services.app.Folder());
    }
    if (install) {
        if (const wchar_t* missing = MissingRequiredFile(services, appDir)) {
            return Joined({L"Cannot install: ", missing, L" is not in \"", services.app.Folder(),
                           L"\". Nothing was changed."});
        }
    }
    if (!host.TakeLock()) {
        return L"Cannot run: another Install.exe runs, or another program holds the name of "
               L"its lock. Nothing was changed.";
    }
    return L"";
}

// The install or uninstall of the switches in the scope, after the start-up checks.
SilentExit RunWalk(const Services& services, const CommandSwitches& switches,
                   const InstallScope& scope, const Account& account, SilentHost& host) {
    const bool install = switches.action == SwitchAction::Install;
    const std::wstring appDir = AddBackslash(services.app.Folder());
    const std::wstring whyNot = WhyNotHere(services, appDir, install, host);
    if (!whyNot.empty()) {
        host.WriteLine(whyNot);
        return SilentExit::CannotRun;
    }
    // An install reads the settings file once, for the captions and their check.
    const SettingsReading settings =
        install ? ReadSettings(services, IniFilePath(services)) : SettingsReading{};
    const CommandWalkPlan plan =
        install ? SwitchesPlan(services, settings, appDir, switches) : CommandWalkPlan{};
    if (const auto refused = RefusedPlanCaption(settings, plan)) {
        host.WriteLine(RefusedCaptionLine(*refused));
        return SilentExit::CannotRun;
    }
    // Deployments that work keep working: the folder is named, and the install goes on.
    if (install && scope.scope == Scope::AllUsers && ProgramOpenToOthers(account, appDir)) {
        host.WriteLine(OpenFolderWarningLine(services.app.Folder()));
    }
    const bool done = RunCommandWalk(services, scope, plan);
    if (!done) {
        host.WriteLine(
            L"Failed: a registry key of the commands could not be written or removed (without "
            L"administrator rights, or a key that nobody may change).");
        return SilentExit::KeyFailed;
    }
    host.WriteLine(install ? Joined({L"Installed ", Chosen(switches), L" ", ScopeSubject(scope),
                                     L", running \"", appDir, kCompanionFile,
                                     L"\"; the other command keys are removed."})
                           : Joined({L"Uninstalled ", ScopeSubject(scope),
                                     L": none of the ten command keys is left.",
                                     MachineCommandsLeft(services, scope)}));
    return SilentExit::Done;
}

}  // namespace

SilentExit RunSwitches(const Services& services, const CommandSwitches& switches,
                       const Account& account, SilentHost& host) {
    switch (switches.action) {
        case SwitchAction::Usage:
        // The dialog's own switches are not run without a window: they are shown how to use.
        case SwitchAction::Dialog:
            // A box only when nobody reads the text: a run from a prompt or a script never
            // waits for a click.
            if (!host.WriteLine(kUsage)) {
                services.toolkit.ShowMessage(kUsage, MessageIcon::Information);
            }
            return SilentExit::Done;
        case SwitchAction::Unknown:
            host.WriteLine(
                Joined({L"Unknown switch or bad command number: \"", switches.refused,
                        L"\". Nothing was changed; Install.exe /? shows the switches."}));
            return SilentExit::BadSwitch;
        case SwitchAction::Mixed:
            host.WriteLine(Joined({L"Switches that do not go together: \"", switches.refused,
                                   L"\". Nothing was changed; Install.exe takes /install [N ...] "
                                   L"[/files | /folders] or /uninstall, each with at most one of "
                                   L"/allusers and /currentuser, or /? alone."}));
            return SilentExit::BadSwitch;
        case SwitchAction::Install:
        case SwitchAction::Uninstall:
            break;
    }
    const ScopeDecision decision = DecideScope(account.Facts(), switches.scope);
    if (decision.refusal != ScopeRefusal::None) {
        host.WriteLine(ScopeRefusalLine(decision.refusal, decision.scope));
        return SilentExit::CannotRun;
    }
    return RunWalk(services, switches, decision.scope, account, host);
}

}  // namespace tolvex
