// The set-up dialog on the headless toolkit, in a program folder of its own that holds
// the files start-up requires.
#pragma once

#include <memory>
#include <string>

#include "app/headless/headless_form.h"
#include "dialog/fmain.h"
#include "dialog/fmain_layout.h"
#include "tests/support/registry_probe.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world.h"

namespace tolvex::testing {

// The settings file with five captions.
std::string FiveCaptionsIni();

struct DialogWorld : World {
    DialogWorld();
    // The dialog of the scope, with its layout.
    explicit DialogWorld(Scope dialogScope);
    // The same world over another code page's conversion.
    explicit DialogWorld(std::unique_ptr<AnsiCodec> codec);

    // Writes the program's files: the companion, the settings file, the help file.
    void StageProgramFiles(const std::string& settings = FiveCaptionsIni());
    // Makes the folder below the world's folder, writes the program's files into it and
    // runs the program from there; returns the folder as the modules name it.
    std::wstring StageProgramIn(const std::wstring& relative);
    // Runs start-up; true when the dialog is then shown.
    bool Start() { return form.Load(fmain); }
    // The check marks and item data of the five items, as a text such as "1:3 0:3 ...".
    std::wstring ListState() const;
    // The bytes the registry holds for the command line of command 1 to 5: the quoted
    // companion path, the number and the quoted "%1", then the NUL the registry keeps.
    std::string StoredCommandLine(int command) const;
    // The text of the last message box shown, or the empty text.
    std::wstring LastMessage() const;

    TempFolder folder;
    RegistryProbe probe{registry, *ansi};
    InstallScope scope = {Scope::AllUsers, L"tester", L"S-1-5-21-1-2-3-1001"};
    HeadlessForm form{FmainLayout(scope.scope)};
    Fmain fmain{services, form, account, scope};
};

}  // namespace tolvex::testing
