#include "tests/e2e/driver/switch_run.h"

#include <chrono>
#include <stdexcept>

#include "platform/win32/scoped_win32.h"
#include "tests/e2e/driver/windows_of_process.h"

namespace tolvex::e2e {
namespace {

bool AnyWindowShown(DWORD processId) {
    for (HWND window : TopLevelWindows(processId)) {
        if (IsWindowVisible(window)) return true;
    }
    return false;
}

std::string ReadAll(HANDLE pipe) {
    std::string bytes;
    char chunk[512];
    DWORD read = 0;
    while (ReadFile(pipe, chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    return bytes;
}

std::wstring FromUtf8(const std::string& bytes) {
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, text.data(), size);
    return text;
}

}  // namespace

SwitchRunResult RunWithSwitches(const std::wstring& executable, const std::wstring& switches,
                                SwitchOutput output, DWORD milliseconds) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) throw std::runtime_error("no pipe");
    const ScopedHandle reader(readEnd);
    ScopedHandle writer(writeEnd);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    std::wstring commandLine = L"\"" + executable + L"\" " + switches;
    const std::wstring folder = executable.substr(0, executable.find_last_of(L'\\'));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    if (output != SwitchOutput::Console) {
        startup.hStdOutput =
            output == SwitchOutput::Pipe ? writeEnd : GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = startup.hStdOutput;
    }
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr,
                        output != SwitchOutput::Console, 0, nullptr, folder.c_str(), &startup,
                        &started)) {
        throw std::runtime_error("cannot start Install.exe");
    }
    const ScopedHandle thread(started.hThread);
    const ScopedHandle process(started.hProcess);
    writer.Reset();

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (WaitForSingleObject(process.Get(), 50) != WAIT_OBJECT_0) {
        const bool windowShown = AnyWindowShown(started.dwProcessId);
        if (windowShown || std::chrono::steady_clock::now() >= deadline) {
            TerminateProcess(process.Get(), 1);
            WaitForSingleObject(process.Get(), 10000);
            throw std::runtime_error(windowShown ? "Install.exe showed a window"
                                                 : "Install.exe did not end in time");
        }
    }
    SwitchRunResult result;
    GetExitCodeProcess(process.Get(), &result.exitCode);
    result.bytes = ReadAll(reader.Get());
    result.output = FromUtf8(result.bytes);
    return result;
}

}  // namespace tolvex::e2e
