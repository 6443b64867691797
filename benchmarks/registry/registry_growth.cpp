/*
 * Measures how registry operations scale with the number of entries under one key. For each size,
 * listing, deletion and value reading are timed in turn, each building its own key below the bench
 * key and setting the module's functions against direct platform calls through RunInTurns. A
 * contender's check compares results with the size, so an incomplete run fails instead of giving a
 * figure.
 */
#include "benchmarks/registry/registry_growth.h"

#include <string>

#include "benchmarks/registry/bench_keys.h"
#include "benchmarks/registry/contenders.h"
#include "platform/portable/headless_list_box.h"
#include "registry/key_ops.h"
#include "registry/value_list.h"

namespace tolvex::bench {
namespace {

// Enough repetitions for a stable median at every size, and about as much time at each.
int RepetitionsFor(std::int32_t size) { return size >= 100000 ? 3 : size >= 10000 ? 5 : 15; }

// The size becomes part of the printed name, as in join_1000.
std::string Named(const char* figure, std::int32_t size) {
    return std::string(figure) + "_" + std::to_string(size);
}

bool BenchListing(const RegistryBenchWorld& world, std::int32_t size) {
    const std::string path = std::string(kBenchKey) + "\\Wide";
    const std::wstring widePath = world.ansi->FromAnsi(path);
    // The key is built once for all repetitions, since listing does not change it.
    if (BuildTree(path, {size}) != size) return false;
    // The lambdas below capture these by reference, so they have to outlive RunInTurns.
    std::int64_t result = 0;
    std::wstring names;
    HeadlessListBox list;
    const auto ready = [] { return true; };
    // Each repetition starts from a new list, or the items of earlier ones would add to the count.
    // This happens in the set-up, outside the timing.
    const auto emptyList = [&] {
        list = HeadlessListBox{};
        return true;
    };
    // The module's functions return the last index, not a count: 999 for 1,000 subkeys. The
    // enumkey contender subtracts one from its count to match.
    const auto listedAll = [&] { return result == size - 1; };
    std::vector<Contender> contenders{
        {Named("join", size),
         ready,
         [&] { result = JoinSubkeys(world.services, kHkeyCurrentUser, widePath, names); },
         listedAll,
         {}},
        {Named("box", size),
         emptyList,
         [&] { result = ListSubkeys(world.services, kHkeyCurrentUser, widePath, list); },
         [&] { return listedAll() && list.ItemCount() == size; },
         {}},
        {Named("enumkey", size),
         ready,
         [&] { result = EnumerateSubkeys(path) - 1; },
         listedAll,
         {}},
    };
    const bool ok = RunInTurns(contenders, RepetitionsFor(size));
    DeleteTree(path);
    return ok;
}

bool BenchDeletion(const RegistryBenchWorld& world, std::int32_t size) {
    const std::string path = std::string(kBenchKey) + "\\Doomed";
    const std::wstring widePath = world.ansi->FromAnsi(path);
    // Each run destroys the tree, so it is built again before every one, untimed.
    const auto build = [&] { return BuildTree(path, {size}) == size; };
    const auto gone = [&] { return !KeyExists(path); };
    std::vector<Contender> contenders{
        {Named("delete_module", size),
         build,
         [&] { DeleteKeyTree(world.services, kHkeyCurrentUser, widePath); },
         gone,
         {}},
        {Named("delete_platform", size), build, [&] { DeleteTree(path); }, gone, {}},
    };
    // No clean-up is needed after a success, because the last check has found the key gone.
    return RunInTurns(contenders, RepetitionsFor(size));
}

bool BenchValues(const RegistryBenchWorld& world, std::int32_t size) {
    const std::string path = std::string(kBenchKey) + "\\Values";
    const std::wstring widePath = world.ansi->FromAnsi(path);
    if (BuildValues(path, size) != size) return false;
    std::int64_t result = 0;
    HeadlessListBox list;
    // Used for both contenders, though only the module's fills the list.
    const auto emptyList = [&] {
        list = HeadlessListBox{};
        return true;
    };
    // For 1,000 values the result is 999. The module must also leave size + 1 items in the list,
    // here 1,001: one more than there are values.
    const auto readAll = [&] { return result == size - 1; };
    std::vector<Contender> contenders{
        {Named("values_module", size),
         emptyList,
         [&] { result = ListValuesWithData(world.services, kHkeyCurrentUser, widePath, list); },
         [&] { return readAll() && list.ItemCount() == size + 1; },
         {}},
        {Named("values_platform", size),
         emptyList,
         [&] { result = ReadValuesWithData(path) - 1; },
         readAll,
         {}},
    };
    const bool ok = RunInTurns(contenders, RepetitionsFor(size));
    DeleteTree(path);
    return ok;
}

}  // namespace

bool BenchGrowth(const RegistryBenchWorld& world, const std::vector<std::int32_t>& sizes) {
    for (const std::int32_t size : sizes) {
        // The steps run from left to right and stop at the first failure. Each one that succeeds
        // has removed its key, so the next does not share the registry with it.
        if (!BenchListing(world, size) || !BenchDeletion(world, size) ||
            !BenchValues(world, size)) {
            return false;
        }
    }
    return true;
}

}  // namespace tolvex::bench
