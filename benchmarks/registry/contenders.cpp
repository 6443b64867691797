/*
 * Times competing ways of doing one job by interleaving them, so that a drift in the machine's
 * speed falls on all of them. Only run is inside the stopwatch. The first failure ends everything,
 * and no figures are printed.
 */
#include "benchmarks/registry/contenders.h"

#include <cstdio>

#include "benchmarks/support/stopwatch.h"

namespace tolvex::bench {

bool RunInTurns(std::vector<Contender>& contenders, int repetitions) {
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            // The start moves by one each repetition: with two contenders the order is 0, 1, then
            // 1, 0.
            Contender& contender = contenders[(repetition + turn) % contenders.size()];
            if (!contender.prepare()) {
                std::fprintf(stderr, "registry_bench: %s: set-up failed\n", contender.name.c_str());
                return false;
            }
            const Stopwatch watch;
            contender.run();
            const double elapsed = watch.Milliseconds();
            if (!contender.check()) {
                std::fprintf(stderr, "registry_bench: %s: wrong result\n", contender.name.c_str());
                return false;
            }
            contender.samples.Add(elapsed);
        }
    }
    for (const Contender& contender : contenders) contender.samples.Print(contender.name);
    return true;
}

}  // namespace tolvex::bench
