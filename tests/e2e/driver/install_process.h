// Install.exe started from a staged folder, ended with the holder if it still runs.
#pragma once

#include <string>

#include "tests/e2e/driver/run_program.h"

#include <windows.h>

namespace tolvex::e2e {

inline constexpr wchar_t kDialogCaption[] = L"Tolvex [ Install ]";

class InstallProcess {
public:
    // With the arguments after the program's quoted path, if any.
    explicit InstallProcess(const std::wstring& executable, const std::wstring& arguments = L"");
    InstallProcess(const InstallProcess&) = delete;
    InstallProcess& operator=(const InstallProcess&) = delete;
    ~InstallProcess();

    DWORD Id() const { return program_.Id(); }
    // The dialog window once it is shown; null when it is not shown in time.
    HWND WaitForDialog() const;
    // The dialog window, shown or not; null when there is none.
    HWND DialogWindow() const;
    // True when the process has ended within the time.
    bool WaitForExit(DWORD milliseconds = 10000) const;
    bool Running() const { return !WaitForExit(0); }

private:
    StartedProgram program_;
};

}  // namespace tolvex::e2e
