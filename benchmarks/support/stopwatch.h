// Wall-clock time of the Windows benchmarks, from the performance counter.
#pragma once

#include <cstdint>

namespace tolvex::bench {

class Stopwatch {
public:
    Stopwatch();

    // Milliseconds since the stopwatch was made or last restarted.
    double Milliseconds() const;
    void Restart();

private:
    std::int64_t start_ = 0;
};

}  // namespace tolvex::bench
