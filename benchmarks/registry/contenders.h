// Ways of doing the same measured work, timed in turns on the same registry.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "benchmarks/support/samples.h"

namespace tolvex::bench {

// One way of doing the measured work: made ready and checked outside the timing.
struct Contender {
    std::string name;
    std::function<bool()> prepare;
    std::function<void()> run;
    std::function<bool()> check;
    Samples samples;
};

// Every repetition runs each contender once, starting with a different one each time;
// then prints each contender's line. False, with a message, when a set-up or a check
// failed.
bool RunInTurns(std::vector<Contender>& contenders, int repetitions);

}  // namespace tolvex::bench
