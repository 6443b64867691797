// How the registry operations grow with the number of entries of one key on the
// in-memory store: DeleteKeyTree and JoinSubkeys of a key with N subkeys, and
// ListValuesWithData of a key with N values, for N of 1,000, 10,000 and 100,000; and,
// for reference, a bare EnumKey loop of the store itself.
#include <cstdint>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "benchmarks/growth/growth_reporter.h"
#include "platform/portable/headless_list_box.h"
#include "platform/portable/world/portable_world.h"
#include "registry/key_ops.h"
#include "registry/registry_limits.h"
#include "registry/value_list.h"

namespace tolvex::bench {
namespace {

constexpr char kKey[] = "Software\\TolvexGrowth";
constexpr wchar_t kWideKey[] = L"Software\\TolvexGrowth";

// Names that fit the modules' name buffers and sort in the order they are made.
std::string EntryName(std::int64_t index) {
    char name[24];
    std::snprintf(name, sizeof name, "e%06lld", static_cast<long long>(index));
    return name;
}

KeyHandle CreateKey(PortableWorld& world, const std::string& path) {
    KeyHandle key = 0;
    std::uint32_t disposition = 0;
    world.registry.CreateKeyEx(kHkeyCurrentUser, path, "", kRegOptionVolatile, kKeyAllAccess, key,
                               disposition);
    return key;
}

void AddSubkeys(PortableWorld& world, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        world.registry.CloseKey(CreateKey(world, std::string(kKey) + "\\" + EntryName(i)));
    }
}

// Text, number and binary values in turn, so that every kind of data line is made.
void AddValues(PortableWorld& world, std::int64_t count) {
    const KeyHandle key = CreateKey(world, kKey);
    const std::uint8_t text[] = "some text";
    const std::uint8_t bytes[] = {0x01, 0xab, 0xff, 0x10};
    const std::uint32_t types[] = {kRegSz, kRegDword, kRegBinary};
    for (std::int64_t i = 0; i < count; ++i) {
        const std::uint32_t type = types[i % 3];
        world.registry.SetValueEx(key, EntryName(i), type, type == kRegSz ? text : bytes,
                                  type == kRegSz ? sizeof text : sizeof bytes);
    }
    world.registry.CloseKey(key);
}

void BM_DeleteKeyTree(benchmark::State& state) {
    PortableWorld world;
    while (state.KeepRunning()) {
        state.PauseTiming();
        AddSubkeys(world, state.range(0));
        state.ResumeTiming();
        DeleteKeyTree(world.services, kHkeyCurrentUser, kWideKey);
    }
    if (KeyPresent(world.services, kHkeyCurrentUser, kWideKey)) {
        state.SkipWithError("the tree is still there");
    }
}

void BM_JoinSubkeys(benchmark::State& state) {
    PortableWorld world;
    AddSubkeys(world, state.range(0));
    std::wstring names;
    std::int32_t last = 0;
    while (state.KeepRunning()) {
        last = JoinSubkeys(world.services, kHkeyCurrentUser, kWideKey, names);
        benchmark::DoNotOptimize(names.data());
    }
    if (last != state.range(0) - 1) state.SkipWithError("not every subkey was listed");
}

void BM_ListValuesWithData(benchmark::State& state) {
    PortableWorld world;
    AddValues(world, state.range(0));
    HeadlessListBox list;
    std::int32_t last = 0;
    while (state.KeepRunning()) {
        state.PauseTiming();
        list.items.clear();
        state.ResumeTiming();
        last = ListValuesWithData(world.services, kHkeyCurrentUser, kWideKey, list);
    }
    if (last != state.range(0) - 1) state.SkipWithError("not every value was listed");
}

// The store's own share: a bare EnumKey loop over the same key, for telling the growth
// of the store from that of the modules.
void BM_StoreEnumKey(benchmark::State& state) {
    PortableWorld world;
    AddSubkeys(world, state.range(0));
    KeyHandle key = 0;
    world.registry.OpenKeyEx(kHkeyCurrentUser, kKey, kKeyAllAccess, key);
    char name[kKeyNameBufferBytes];
    std::uint32_t count = 0;
    while (state.KeepRunning()) {
        count = 0;
        while (world.registry.EnumKey(key, count, name, sizeof name) == kErrorSuccess) ++count;
    }
    if (count != state.range(0)) state.SkipWithError("not every subkey was enumerated");
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)
        ->Range(1000, 100000)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_DeleteKeyTree)->Name("DeleteKeyTree")->Apply(Sizes);
BENCHMARK(BM_JoinSubkeys)->Name("JoinSubkeys")->Apply(Sizes);
BENCHMARK(BM_ListValuesWithData)->Name("ListValuesWithData")->Apply(Sizes);
BENCHMARK(BM_StoreEnumKey)->Name("StoreEnumKey")->Apply(Sizes);

}  // namespace
}  // namespace tolvex::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    tolvex::bench::GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintGrowth();
    benchmark::Shutdown();
    return 0;
}
