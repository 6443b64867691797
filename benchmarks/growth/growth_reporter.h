// Shows Google Benchmark's usual report on the error stream and keeps the median time of
// each benchmark by its name and argument, for the growth lines of the bench script.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace tolvex::bench {

class GrowthReporter final : public benchmark::ConsoleReporter {
public:
    GrowthReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // One line per benchmark on standard output: "growth_<name>" and its median times in
    // milliseconds in the order of its arguments; "failed" when a run reported an error.
    void PrintGrowth() const;

private:
    struct Family {
        std::map<long, double> medianByArgument;
        bool failed = false;
    };
    std::map<std::string, Family> families_;
};

}  // namespace tolvex::bench
