#include "tests/e2e/driver/run_program.h"

#include <stdexcept>

namespace tolvex::e2e {

DWORD RunAndWait(std::wstring commandLine, DWORD milliseconds) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        throw std::runtime_error("cannot start a program");
    }
    const DWORD waited = WaitForSingleObject(started.hProcess, milliseconds);
    DWORD exitCode = 1;
    GetExitCodeProcess(started.hProcess, &exitCode);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    if (waited != WAIT_OBJECT_0) throw std::runtime_error("a program did not end in time");
    return exitCode;
}

}  // namespace tolvex::e2e
