// Deleting one tree of a million keys on Wine's registry: DeleteKeyTree against
// RegDeleteTreeW, and the memory that each needs for it.
#pragma once

#include "benchmarks/registry/registry_bench_world.h"

namespace tolvex::bench {

// A tree of 100 keys, each with 100 children, each with 100 children (1,010,100 keys),
// built afresh before every deletion, REPETITIONS times each in turn. Prints the lines
// large_tree_module and large_tree_platform in milliseconds, and
// large_tree_module_bytes and large_tree_platform_bytes: how far each deletion raised
// the peak of the process's memory in use, per key, in the first round (the platform's
// first, so that the module's higher peak does not hide it).
bool BenchLargeTree(const RegistryBenchWorld& world, int repetitions);

}  // namespace tolvex::bench
