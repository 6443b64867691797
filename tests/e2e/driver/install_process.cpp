#include "tests/e2e/driver/install_process.h"

#include <stdexcept>

#include "tests/e2e/driver/wait.h"
#include "tests/e2e/driver/windows_of_process.h"

namespace tolvex::e2e {

InstallProcess::InstallProcess(const std::wstring& executable) {
    std::wstring commandLine = L"\"" + executable + L"\"";
    const std::wstring folder = executable.substr(0, executable.find_last_of(L'\\'));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &started)) {
        throw std::runtime_error("cannot start Install.exe: error " +
                                 std::to_string(GetLastError()));
    }
    CloseHandle(started.hThread);
    process_.Reset(started.hProcess);
    id_ = started.dwProcessId;
}

InstallProcess::~InstallProcess() {
    if (Running()) {
        TerminateProcess(process_.Get(), 1);
        WaitForExit();
    }
}

HWND InstallProcess::DialogWindow() const {
    for (HWND window : TopLevelWindows(id_)) {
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
    return WaitForSingleObject(process_.Get(), milliseconds) == WAIT_OBJECT_0;
}

}  // namespace tolvex::e2e
