#include "tests/e2e/driver/run_program.h"

#include <stdexcept>

#include "platform/win32/scoped_win32.h"

namespace tolvex::e2e {

DWORD RunAndWait(std::wstring commandLine, DWORD milliseconds) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        throw std::runtime_error("cannot start a program");
    }
    const ScopedHandle thread(started.hThread);
    const ScopedHandle process(started.hProcess);
    const DWORD waited = WaitForSingleObject(process.Get(), milliseconds);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.Get(), &exitCode);
    if (waited != WAIT_OBJECT_0) throw std::runtime_error("a program did not end in time");
    return exitCode;
}

}  // namespace tolvex::e2e
