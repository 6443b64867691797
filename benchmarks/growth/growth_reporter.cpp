/*
 * Collects median times as the benchmark library reports its runs, then prints them as one line
 * per benchmark. ReportRuns fills the families before PrintGrowth reads them, so printing comes
 * last.
 */
#include "benchmarks/growth/growth_reporter.h"

#include <cstdio>
#include <iostream>

namespace tolvex::bench {

GrowthReporter::GrowthReporter() : ConsoleReporter(OO_None) {
    // Standard output is left to the growth lines.
    SetOutputStream(&std::cerr);
    SetErrorStream(&std::cerr);
}

void GrowthReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        Family& family = families_[run.run_name.function_name];
        if (run.error_occurred) family.failed = true;
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
        // Dividing by the unit's multiplier gives seconds: 2500 microseconds / 1e6 * 1e3 = 2.5
        // milliseconds.
        const double milliseconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        // The argument must start with a number, or std::stol throws.
        family.medianByArgument[std::stol(run.run_name.args)] = milliseconds;
    }
    ConsoleReporter::ReportRuns(runs);
}

void GrowthReporter::PrintGrowth() const {
    for (const auto& [name, family] : families_) {
        std::printf("growth_%s", name.c_str());
        if (family.failed) std::printf(" failed");
        for (const auto& [argument, milliseconds] : family.medianByArgument) {
            std::printf(" %.4f", milliseconds);
        }
        std::printf("\n");
    }
}

}  // namespace tolvex::bench
