#include "tests/support/dialog_world.h"

#include <utility>

namespace tolvex::testing {

std::string FiveCaptionsIni() {
    return "[Menu1]\r\nTitle=Long name\r\n[Menu2]\r\nTitle=Long folder\r\n"
           "[Menu3]\r\nTitle=Short name\r\n[Menu4]\r\nTitle=Short folder\r\n"
           "[Menu5]\r\nTitle=Details\r\n";
}

DialogWorld::DialogWorld() { app.folder = folder.ModulePath(); }

DialogWorld::DialogWorld(Scope dialogScope)
    : scope{dialogScope, L"tester", L"S-1-5-21-1-2-3-1001"} {
    app.folder = folder.ModulePath();
}

DialogWorld::DialogWorld(std::unique_ptr<AnsiCodec> codec) : World(std::move(codec)) {
    app.folder = folder.ModulePath();
}

namespace {

// The prefix is joined straight to each file name, so it is either empty or ends in a backslash.
void WriteProgramFiles(const TempFolder& folder, const std::wstring& prefix,
                       const std::string& settings) {
    folder.WriteFile(prefix + L"Tolvex.Dll", "MZ");
    folder.WriteFile(prefix + L"Install.ini", settings);
    folder.WriteFile(prefix + L"Tolvex.hlp", "help");
}

}  // namespace

void DialogWorld::StageProgramFiles(const std::string& settings) {
    WriteProgramFiles(folder, L"", settings);
}

std::wstring DialogWorld::StageProgramIn(const std::wstring& relative) {
    app.folder = folder.MakeFolder(relative);
    WriteProgramFiles(folder, relative + L"\\", FiveCaptionsIni());
    return app.folder;
}

std::wstring DialogWorld::ListState() const {
    std::wstring state;
    const HeadlessCheckList& list = form.List();
    for (int index = 0; index < list.ItemCount(); ++index) {
        if (!state.empty()) state += L' ';
        state += (list.Checked(index) ? L"1:" : L"0:") + std::to_wstring(list.ItemData(index));
    }
    return state;
}

std::string DialogWorld::StoredCommandLine(int command) const {
    std::string line(1, '"');
    // No separator is added, so the path is whole only when AppDir() ends in a backslash.
    line += ansi->ToAnsi(fmain.AppDir());
    line += "Tolvex.Dll\" ";
    line += std::to_string(command);
    line += " \"%1\"";
    // Appended as a char, because a NUL in a string literal would end the appended text.
    line += '\0';
    return line;
}

std::wstring DialogWorld::LastMessage() const {
    return toolkit.messages.empty() ? std::wstring() : toolkit.messages.back().text;
}

}  // namespace tolvex::testing
