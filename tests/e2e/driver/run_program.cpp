#include "tests/e2e/driver/run_program.h"

#include <stdexcept>
#include <utility>

namespace tolvex::e2e {

StartedProgram::StartedProgram(std::wstring commandLine, const std::wstring& folder,
                               Handles handles) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The handles of STARTUPINFOW, all null.
    if (handles == Handles::None) startup.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION started{};
    started_ =
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       folder.empty() ? nullptr : folder.c_str(), &startup, &started) != FALSE;
    if (!started_) return;
    process_.Reset(started.hProcess);
    if (process_) thread_.Reset(started.hThread);
    id_ = started.dwProcessId;
}

bool StartedProgram::WaitForEnd(DWORD milliseconds) const {
    return process_ && WaitForSingleObject(process_.Get(), milliseconds) == WAIT_OBJECT_0;
}

DWORD StartedProgram::ExitCode() const {
    // This value stands when the exit code cannot be read, as without a process handle.
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(process_.Get(), &exitCode);
    return exitCode;
}

void StartedProgram::Terminate() const { TerminateProcess(process_.Get(), 1); }

DWORD RunAndWait(std::wstring commandLine, DWORD milliseconds) {
    const StartedProgram program(std::move(commandLine));
    if (!program.Started()) throw std::runtime_error("cannot start a program");
    if (!program.WaitForEnd(milliseconds))
        throw std::runtime_error("a program did not end in time");
    return program.ExitCode();
}

}  // namespace tolvex::e2e
