// How the registry operations grow with the number of entries of one key on Wine's
// registry, each beside the bare platform loop that does the same work at the same size.
#pragma once

#include <cstdint>
#include <vector>

#include "benchmarks/registry/registry_bench_world.h"

namespace tolvex::bench {

// For each size: DeleteKeyTree and RegDeleteTreeA of a key with that many subkeys;
// JoinSubkeys, ListSubkeys and a RegEnumKeyA loop over it; ListValuesWithData and a
// RegEnumValueA and RegQueryValueExA loop over a key with that many values. Prints
// "<figure>_<size> median fastest slowest runs" lines: delete_module, delete_platform,
// join, box, enumkey, values_module, values_platform.
bool BenchGrowth(const RegistryBenchWorld& world, const std::vector<std::int32_t>& sizes);

}  // namespace tolvex::bench
