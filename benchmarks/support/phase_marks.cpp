/*
 * Collects named times since the creation of the process, and sums of time by share, in two
 * process-wide containers that PrintMarks writes out. WatchForIdle starts a thread that waits for
 * the program to be idle with its window visible, marks "idle" and posts WM_CLOSE, so the program
 * can end by itself and then print.
 */
#include "benchmarks/support/phase_marks.h"

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>

namespace tolvex::bench {
namespace {

constexpr DWORD kIdleTimeoutMs = 30000;

std::vector<std::pair<std::string, double>>& Marks() {
    static std::vector<std::pair<std::string, double>> marks;
    return marks;
}

// A map, so shares print in order of name, while marks print in the order they were added.
std::map<std::string, double>& Shares() {
    static std::map<std::string, double> shares;
    return shares;
}

std::uint64_t FileTimeValue(const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The performance counter's reading, in milliseconds, at which the process was created:
// its creation time set against the system clock read together with the counter.
double ProcessStartMilliseconds() {
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    const double counterNow = NowMilliseconds();
    // FILETIME counts units of 100 ns, 10000 to the millisecond: a difference of 2500000 is 250
    // ms.
    const double sinceCreation =
        static_cast<double>(FileTimeValue(now) - FileTimeValue(created)) / 10000.0;
    return counterNow - sinceCreation;
}

double SinceProcessStart() {
    // Computed once, so every mark has the same zero point even if the system clock is set later.
    static const double start = ProcessStartMilliseconds();
    return NowMilliseconds() - start;
}

struct Watch {
    DWORD processId;
    const wchar_t* title;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    auto& watch = *reinterpret_cast<Watch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != watch.processId || !IsWindowVisible(window)) return TRUE;
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (std::wcscmp(text, watch.title) != 0) return TRUE;
    watch.found = window;
    return FALSE;
}

DWORD WINAPI WatchThread(void* title) {
    // Idle may come before the window is visible, hence the search that follows, about once a
    // millisecond.
    WaitForInputIdle(GetCurrentProcess(), kIdleTimeoutMs);
    Watch watch{GetCurrentProcessId(), static_cast<const wchar_t*>(title), nullptr};
    for (DWORD waited = 0; waited < kIdleTimeoutMs && !watch.found; ++waited) {
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&watch));
        if (!watch.found) Sleep(1);
    }
    // Marked before the close is posted, so closing is not part of the time.
    Mark("idle");
    if (watch.found) PostMessageW(watch.found, WM_CLOSE, 0, 0);
    return 0;
}

}  // namespace

double NowMilliseconds() {
    // The frequency is fixed while the system runs, so one reading is enough.
    static const double ticksPerMillisecond = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / ticksPerMillisecond;
}

void Mark(const char* name) { Marks().emplace_back(name, SinceProcessStart()); }

// A new name starts at 0.
void AddShare(const char* name, double milliseconds) { Shares()[name] += milliseconds; }

void WatchForIdle(const wchar_t* title) {
    // The thread gets the pointer, not a copy, so the title must stay valid while it runs. Closing
    // the handle does not stop the thread.
    HANDLE thread = CreateThread(nullptr, 0, WatchThread, const_cast<wchar_t*>(title), 0, nullptr);
    if (thread != nullptr) CloseHandle(thread);
}

void PrintMarks() {
    for (const auto& [name, milliseconds] : Marks()) {
        std::printf("mark %s %.3f\n", name.c_str(), milliseconds);
    }
    for (const auto& [name, milliseconds] : Shares()) {
        std::printf("share %s %.3f\n", name.c_str(), milliseconds);
    }
    std::fflush(stdout);
}

}  // namespace tolvex::bench
