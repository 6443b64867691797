// The set-up dialog: start-up, the command list and its hint, installing and
// uninstalling, and the per-command target options.
#pragma once

#include <string>

#include "dialog/form.h"
#include "platform/services.h"
#include "registration/command_walk.h"
#include "registration/target_flags.h"
#include "settings/settings_reading.h"

namespace tolvex {

class Fmain final : public FormEvents {
public:
    Fmain(const Services& services, Form& form) : services_(services), form_(form) {}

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
    std::wstring appDir_;
    // A click's handling runs; a click that reaches it through a yield is dropped.
    bool handlingClick_ = false;
    // The settings file as start-up read it, which the list's captions come from and are
    // checked against when installing.
    SettingsReading settings_;
};

}  // namespace tolvex
