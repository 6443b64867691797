// Tree deletion and subkey listing by the registry module against the platform's own
// calls on the same keys of Wine's registry.
//
//   registry_bench [REPETITIONS]
//
// prints one line per figure, "name median fastest slowest runs" in milliseconds:
// tree_module (DeleteKeyTree) and tree_platform (RegDeleteTreeA) of a freshly built tree
// of 10,000 keys in three levels; list_join (JoinSubkeys), list_box (ListSubkeys into a
// headless list box) and list_platform (a bare RegEnumKeyA loop) of a key with 100,000
// subkeys.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "benchmarks/registry/bench_keys.h"
#include "benchmarks/registry/registry_bench_world.h"
#include "benchmarks/support/samples.h"
#include "benchmarks/support/stopwatch.h"
#include "platform/portable/headless_list_box.h"
#include "registry/key_ops.h"
#include "registry/value_list.h"

namespace tolvex::bench {
namespace {

const std::vector<int> kTreeFanOut{16, 24, 25};  // 16 + 384 + 9,600 keys
constexpr std::int64_t kTreeKeys = 10000;
constexpr std::int32_t kWideSubkeys = 100000;

// One way of doing the measured work: made ready and checked outside the timing.
struct Contender {
    std::string name;
    std::function<bool()> prepare;
    std::function<void()> run;
    std::function<bool()> check;
    Samples samples;
};

// Every repetition runs each contender once, starting with a different one each time.
bool RunInTurns(std::vector<Contender>& contenders, int repetitions) {
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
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

bool BenchTreeDeletion(const RegistryBenchWorld& world, int repetitions) {
    const std::string path = std::string(kBenchKey) + "\\Tree";
    const std::wstring widePath = world.ansi->FromAnsi(path);
    const auto build = [&] { return BuildTree(path, kTreeFanOut) == kTreeKeys; };
    const auto gone = [&] { return !KeyExists(path); };
    std::vector<Contender> contenders{
        {"tree_module",
         build,
         [&] { DeleteKeyTree(world.services, kHkeyCurrentUser, widePath); },
         gone,
         {}},
        {"tree_platform", build, [&] { DeleteTree(path); }, gone, {}},
    };
    return RunInTurns(contenders, repetitions);
}

bool BenchListing(const RegistryBenchWorld& world, int repetitions) {
    const std::string path = std::string(kBenchKey) + "\\Wide";
    const std::wstring widePath = world.ansi->FromAnsi(path);
    if (BuildTree(path, {kWideSubkeys}) != kWideSubkeys) return false;
    std::int64_t result = 0;
    std::wstring names;
    HeadlessListBox list;
    const auto ready = [] { return true; };
    const auto emptyList = [&] {
        list = HeadlessListBox{};
        return true;
    };
    const auto listedAll = [&] { return result == kWideSubkeys - 1; };
    std::vector<Contender> contenders{
        {"list_join",
         ready,
         [&] { result = JoinSubkeys(world.services, kHkeyCurrentUser, widePath, names); },
         listedAll,
         {}},
        {"list_box",
         emptyList,
         [&] { result = ListSubkeys(world.services, kHkeyCurrentUser, widePath, list); },
         [&] { return listedAll() && list.ItemCount() == kWideSubkeys; },
         {}},
        {"list_platform", ready, [&] { result = EnumerateSubkeys(path) - 1; }, listedAll, {}},
    };
    const bool ok = RunInTurns(contenders, repetitions);
    DeleteTree(path);
    return ok;
}

}  // namespace
}  // namespace tolvex::bench

int main(int argc, char** argv) {
    using namespace tolvex::bench;
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 5;
    const RegistryBenchWorld world;
    DeleteTree(kBenchKey);
    if (BuildTree(kBenchKey, {}) != 0 || !KeyExists(kBenchKey)) {
        std::fprintf(stderr, "registry_bench: cannot create HKEY_CURRENT_USER\\%s\n", kBenchKey);
        return 1;
    }
    const bool ok = BenchTreeDeletion(world, repetitions) && BenchListing(world, repetitions);
    DeleteTree(kBenchKey);
    return ok ? 0 : 1;
}
