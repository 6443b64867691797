/*
 * Takes elapsed time as the difference of two performance counter readings, divided by the
 * counter's ticks per millisecond.
 */
#include "benchmarks/support/stopwatch.h"

#include <windows.h>

namespace tolvex::bench {
namespace {

std::int64_t Now() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

double TicksPerMillisecond() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
}

}  // namespace

Stopwatch::Stopwatch() : start_(Now()) {}

double Stopwatch::Milliseconds() const {
    // Windows fixes the counter's frequency at boot, so one query serves every stopwatch.
    static const double ticksPerMillisecond = TicksPerMillisecond();
    return static_cast<double>(Now() - start_) / ticksPerMillisecond;
}

void Stopwatch::Restart() { start_ = Now(); }

}  // namespace tolvex::bench
