// Repeated measurements of one figure and what the benchmarks report of them.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tolvex::bench {

class Samples {
public:
    void Add(double milliseconds) { values_.push_back(milliseconds); }

    // The middle value; the mean of the two middle ones for an even count.
    double Median() const {
        std::vector<double> sorted = values_;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t half = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
    }

    // One line for the bench script: the figure's name, then median, fastest and slowest
    // run in milliseconds, and the number of runs.
    void Print(const std::string& name) const {
        if (values_.empty()) return;
        const auto [fastest, slowest] = std::minmax_element(values_.begin(), values_.end());
        std::printf("%s %.3f %.3f %.3f %zu\n", name.c_str(), Median(), *fastest, *slowest,
                    values_.size());
        std::fflush(stdout);
    }

private:
    std::vector<double> values_;
};

}  // namespace tolvex::bench
