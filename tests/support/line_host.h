// A host of a run without a window for tests: the lock always free, every line kept.
#pragma once

#include <string>
#include <vector>

#include "registration/silent_run.h"

namespace tolvex::testing {

struct LineHost final : SilentHost {
    bool TakeLock() override { return true; }
    bool WriteLine(const std::wstring& line) override {
        lines.push_back(line);
        return true;
    }

    std::vector<std::wstring> lines;
};

}  // namespace tolvex::testing
