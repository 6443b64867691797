#include "tests/e2e/driver/install_process.h"

#include <stdexcept>

#include "tests/e2e/driver/wait.h"
#include "tests/e2e/driver/windows_of_process.h"

namespace tolvex::e2e {

InstallProcess::InstallProcess(const std::wstring& executable, const std::wstring& arguments)
    : program_(L"\"" + executable + L"\"" + (arguments.empty() ? L"" : L" " + arguments),
               executable.substr(0, executable.find_last_of(L'\\'))) {
    if (!program_.Started()) {
        throw std::runtime_error("cannot start Install.exe: error " +
                                 std::to_string(GetLastError()));
    }
}

InstallProcess::~InstallProcess() {
    if (Running()) {
        program_.Terminate();
        // Terminate does not wait for the end, so this waits until the process is gone or the time
        // is up.
        WaitForExit();
    }
}

HWND InstallProcess::DialogWindow() const {
    for (HWND window : TopLevelWindows(program_.Id())) {
        if (WindowText(window) == kDialogCaption) return window;
    }
    return nullptr;
}

HWND InstallProcess::WaitForDialog() const {
    return WaitFor([this]() -> HWND {
        HWND window = DialogWindow();
        return window != nullptr && IsWindowVisible(window) ? window : nullptr;
    });
}

bool InstallProcess::WaitForExit(DWORD milliseconds) const {
    return program_.WaitForEnd(milliseconds);
}

}  // namespace tolvex::e2e
