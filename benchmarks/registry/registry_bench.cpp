// The registry module's operations against the platform's own calls on the same keys of
// Wine's registry.
//
//   registry_bench [REPETITIONS [SIZE ...]]
//   registry_bench --large-tree REPETITIONS
//
// prints one line per figure, "name median fastest slowest runs" in milliseconds:
// tree_module (DeleteKeyTree) and tree_platform (RegDeleteTreeA) of a freshly built tree
// of 10,000 keys in three levels, REPETITIONS times; then the growth figures of
// registry_growth.h at each SIZE (by default 1,000, 10,000 and 100,000 entries). With
// --large-tree, the figures of large_tree.h alone, in a process of their own so that its
// peak of memory is theirs.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "benchmarks/registry/bench_keys.h"
#include "benchmarks/registry/contenders.h"
#include "benchmarks/registry/large_tree.h"
#include "benchmarks/registry/registry_bench_world.h"
#include "benchmarks/registry/registry_growth.h"
#include "registry/key_ops.h"

namespace tolvex::bench {
namespace {

const std::vector<int> kTreeFanOut{16, 24, 25};  // 16 + 384 + 9,600 keys
constexpr std::int64_t kTreeKeys = 10000;
const std::vector<std::int32_t> kGrowthSizes{1000, 10000, 100000};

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

}  // namespace
}  // namespace tolvex::bench

int main(int argc, char** argv) {
    using namespace tolvex::bench;
    const bool largeTree = argc > 1 && std::string(argv[1]) == "--large-tree";
    const int first = largeTree ? 2 : 1;
    const int repetitions = argc > first ? std::atoi(argv[first]) : 5;
    const RegistryBenchWorld world;
    DeleteTree(kBenchKey);
    if (BuildTree(kBenchKey, {}) != 0 || !KeyExists(kBenchKey)) {
        std::fprintf(stderr, "registry_bench: cannot create HKEY_CURRENT_USER\\%s\n", kBenchKey);
        return 1;
    }
    std::vector<std::int32_t> sizes;
    for (int i = first + 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = kGrowthSizes;
    const bool ok = largeTree ? BenchLargeTree(world, repetitions)
                              : BenchTreeDeletion(world, repetitions) && BenchGrowth(world, sizes);
    DeleteTree(kBenchKey);
    return ok ? 0 : 1;
}
