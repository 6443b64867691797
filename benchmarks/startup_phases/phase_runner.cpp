// Runs programs that print their own phase marks, in turn, each started afresh and left
// to close itself, with this program's standard output as theirs.
//
//   phase_runner RUNS PROGRAM LABEL [PROGRAM LABEL ...]
//
// prints "run <LABEL>" before each run of a program, followed by what the program prints.
// After one warm-up run of each, whose output is dropped.
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include <windows.h>

namespace {

constexpr DWORD kRunTimeoutMs = 30000;

bool RunOnce(const std::wstring& path, HANDLE output) {
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\'));
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        folder.c_str(), &startup, &process)) {
        return false;
    }
    const bool ended = WaitForSingleObject(process.hProcess, kRunTimeoutMs) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: phase_runner RUNS PROGRAM LABEL [PROGRAM LABEL ...]\n");
        return 2;
    }
    const int runs = static_cast<int>(std::wcstol(argv[1], nullptr, 10));
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE discard =
        CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    SetHandleInformation(output, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    for (int run = -1; run < runs; ++run) {
        for (int i = 2; i + 1 < argc; i += 2) {
            if (run >= 0) std::printf("run %ls\n", argv[i + 1]);
            std::fflush(stdout);
            if (!RunOnce(argv[i], run >= 0 ? output : discard)) {
                std::fprintf(stderr, "phase_runner: %ls did not run to its end\n", argv[i]);
                return 1;
            }
        }
    }
    return 0;
}
