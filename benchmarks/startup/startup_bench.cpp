// Start-up time of dialog programs: from the start of the process to its window shown
// and the program idle, waiting for input. The programs run in turn, one at a time, in
// rounds that alternate their order, after one warm-up round.
//
//   startup_bench RUNS PROGRAM TITLE [PROGRAM TITLE ...]
//
// prints "startup<N> median fastest slowest runs" in milliseconds for the N-th program,
// and "ratio<N>/<M> median fastest slowest runs" of the time of program N over that of
// program M in the same round: a figure that a change of the machine's load between
// rounds does not move.
#include <cstddef>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "benchmarks/support/samples.h"
#include "benchmarks/support/stopwatch.h"

#include <windows.h>

namespace tolvex::bench {
namespace {

constexpr DWORD kStartTimeoutMs = 30000;
constexpr DWORD kExitTimeoutMs = 10000;

struct Program {
    std::wstring path;
    std::wstring title;
    Samples samples;
    std::vector<double> rounds;
};

struct WindowSearch {
    DWORD processId;
    const std::wstring* title;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<WindowSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search.processId || !IsWindowVisible(window)) return TRUE;
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (*search.title != text) return TRUE;
    search.found = window;
    return FALSE;
}

// The visible top-level window of the process with the title, once it is there.
HWND WaitForWindow(DWORD processId, const std::wstring& title, const Stopwatch& since) {
    WindowSearch search{processId, &title, nullptr};
    while (since.Milliseconds() < kStartTimeoutMs) {
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found) return search.found;
        Sleep(1);
    }
    return nullptr;
}

void CloseProgram(HWND window, const PROCESS_INFORMATION& process) {
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    if (!window || WaitForSingleObject(process.hProcess, kExitTimeoutMs) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "startup_bench: terminating a program that did not close\n");
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, kExitTimeoutMs);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// Milliseconds to the window shown and idle, or a negative value when it never came.
double TimeStartup(const Program& program) {
    const std::wstring folder = program.path.substr(0, program.path.find_last_of(L'\\'));
    std::wstring commandLine = L"\"" + program.path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    const Stopwatch watch;
    if (!CreateProcessW(program.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, folder.c_str(), &startup, &process)) {
        return -1;
    }
    const DWORD idle = WaitForInputIdle(process.hProcess, kStartTimeoutMs);
    const HWND window =
        idle == 0 ? WaitForWindow(process.dwProcessId, program.title, watch) : nullptr;
    const double elapsed = watch.Milliseconds();
    CloseProgram(window, process);
    return window ? elapsed : -1;
}

// Each round runs the programs in turn, in the order given and in the next round the other
// way round, so that no program always starts after the same other one (whose exit the
// wineserver may still be cleaning up).
bool RunAll(std::vector<Program>& programs, int runs) {
    for (int run = -1; run < runs; ++run) {
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            Program& program = programs[run % 2 == 0 ? turn : programs.size() - 1 - turn];
            const double elapsed = TimeStartup(program);
            if (elapsed < 0) {
                std::fprintf(stderr, "startup_bench: %ls showed no window titled \"%ls\"\n",
                             program.path.c_str(), program.title.c_str());
                return false;
            }
            if (run >= 0) {
                program.samples.Add(elapsed);
                program.rounds.push_back(elapsed);
            }
        }
    }
    return true;
}

void PrintRoundRatios(const Program& measured, const Program& reference, std::size_t n,
                      std::size_t m) {
    Samples ratios;
    for (std::size_t round = 0; round < measured.rounds.size(); ++round) {
        ratios.Add(measured.rounds[round] / reference.rounds[round]);
    }
    ratios.Print("ratio" + std::to_string(n) + "/" + std::to_string(m));
}

}  // namespace
}  // namespace tolvex::bench

int wmain(int argc, wchar_t** argv) {
    using tolvex::bench::Program;
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: startup_bench RUNS PROGRAM TITLE [PROGRAM TITLE ...]\n");
        return 2;
    }
    std::vector<Program> programs;
    for (int i = 2; i + 1 < argc; i += 2) programs.push_back({argv[i], argv[i + 1], {}, {}});
    if (!tolvex::bench::RunAll(programs, std::wcstol(argv[1], nullptr, 10))) return 1;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        programs[i].samples.Print("startup" + std::to_string(i + 1));
    }
    for (std::size_t n = 0; n < programs.size(); ++n) {
        for (std::size_t m = 0; m < programs.size(); ++m) {
            if (n != m) tolvex::bench::PrintRoundRatios(programs[n], programs[m], n + 1, m + 1);
        }
    }
    return 0;
}
