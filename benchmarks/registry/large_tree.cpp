#include "benchmarks/registry/large_tree.h"

#include <optional>
#include <string>

#include "benchmarks/registry/bench_keys.h"
#include "benchmarks/registry/contenders.h"
#include "registry/key_ops.h"

#include <windows.h>

#include <psapi.h>

namespace tolvex::bench {
namespace {

const std::vector<int> kFanOut{100, 100, 100};
constexpr std::int64_t kKeys = 100 + 100 * 100 + 100 * 100 * 100;

PROCESS_MEMORY_COUNTERS MemoryCounters() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

// Runs the deletion; the first time, also how far it raised the peak of the process's
// memory in use, per key. The peak never comes down, so only a first run that peaks
// higher than all before it is measured right. (Wine reports no peak of the private
// bytes, only their present size.)
void RunMeasured(const std::function<void()>& deletion, std::optional<double>& bytesPerKey) {
    if (bytesPerKey) {
        deletion();
        return;
    }
    const SIZE_T before = MemoryCounters().WorkingSetSize;
    deletion();
    const SIZE_T peak = MemoryCounters().PeakWorkingSetSize;
    bytesPerKey = peak > before ? static_cast<double>(peak - before) / kKeys : 0.0;
}

}  // namespace

bool BenchLargeTree(const RegistryBenchWorld& world, int repetitions) {
    const std::string path = std::string(kBenchKey) + "\\Large";
    const std::wstring widePath = world.ansi->FromAnsi(path);
    const auto build = [&] { return BuildTree(path, kFanOut) == kKeys; };
    const auto gone = [&] { return !KeyExists(path); };
    std::optional<double> platformBytes;
    std::optional<double> moduleBytes;
    std::vector<Contender> contenders{
        {"large_tree_platform",
         build,
         [&] { RunMeasured([&] { DeleteTreeWide(widePath); }, platformBytes); },
         gone,
         {}},
        {"large_tree_module",
         build,
         [&] {
             RunMeasured([&] { DeleteKeyTree(world.services, kHkeyCurrentUser, widePath); },
                         moduleBytes);
         },
         gone,
         {}},
    };
    if (!RunInTurns(contenders, repetitions)) return false;
    for (const auto& [name, bytes] : {std::pair{"large_tree_platform_bytes", platformBytes},
                                      std::pair{"large_tree_module_bytes", moduleBytes}}) {
        Samples samples;
        samples.Add(bytes.value_or(0));
        samples.Print(name);
    }
    return true;
}

}  // namespace tolvex::bench
