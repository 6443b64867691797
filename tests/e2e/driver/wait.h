// Polling with a deadline, for states that another process reaches in its own time.
#pragma once

#include <chrono>
#include <thread>

namespace tolvex::e2e {

inline constexpr std::chrono::milliseconds kDefaultTimeout{10000};

// Calls the probe until it gives a value that converts to true or the time is up; returns the last
// value.
template <typename Probe>
auto WaitFor(Probe probe, std::chrono::milliseconds timeout = kDefaultTimeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto value = probe();
        if (static_cast<bool>(value) || std::chrono::steady_clock::now() >= deadline) return value;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace tolvex::e2e
