// The set-up dialog: start-up, the command list and its hint, installing and
// uninstalling, and the per-command target options.
#pragma once

#include <string>
#include <utility>

#include "dialog/form.h"
#include "platform/account.h"
#include "platform/services.h"
#include "registration/command_walk.h"
#include "registration/install_scope.h"
#include "registration/target_flags.h"
#include "settings/settings_reading.h"

namespace tolvex {

class Fmain final : public FormEvents {
public:
    // The dialog of the scope, which its layout was chosen for.
    Fmain(const Services& services, Form& form, Account& account, InstallScope scope = {})
        : services_(services), form_(form), account_(account), scope_(std::move(scope)) {}

    void OnLoad() override;
    void OnClick(ControlId control) override;
    void OnListChanged() override;

    const std::wstring& AppDir() const { return appDir_; }

private:
    // Shows the error box and gives false when the ANSI calls cannot reach the program's
    // files, or when the folder's path cannot stand in a command line.
    bool ProgramFolderReachable();
    void ChooseFont();
    // Shows the missing-file box and gives false when a required file is missing or is
    // a folder.
    bool RequiredFilesPresent();
    // Fills the list from the settings file and the registry, checking the commands whose
    // keys are there; returns whether any of the ten keys is there or may be.
    bool FillList();
    // The line of the scope; for one user with the commands that all users have.
    void ShowScope();
    // The commands that are there for all users, as "1, 3"; empty when none is.
    std::wstring MachineCommands();
    // Starts the program again for all users and closes this dialog, unless the user
    // says no to the prompt.
    void StartForAllUsers();
    // For all users, asks whether to go on when others may change the program's folder;
    // true when there is no need to ask or the user chose Yes.
    bool FolderMayServeAllUsers();
    void SelectAll();
    // What a button of the install pair does.
    enum class Registration { Install, Uninstall };
    // Installs the checked commands, or uninstalls all of them.
    void ApplyRegistration(Registration action);
    // Shows the box of the first caption of the plan that installing must not write, and
    // gives false then; true when every caption it would write may be written.
    bool CaptionsMayBeWritten(const CommandWalkPlan& plan);
    // The install walk of the list's check marks, item data and texts.
    CommandWalkPlan ListPlan();
    void ShowDetails();

    const Services& services_;
    Form& form_;
    Account& account_;
    InstallScope scope_;
    std::wstring appDir_;
    // A click's handling runs; a click that reaches it through a yield is dropped.
    bool handlingClick_ = false;
    // The settings file as start-up read it, which the list's captions come from and are
    // checked against when installing.
    SettingsReading settings_;
};

}  // namespace tolvex
