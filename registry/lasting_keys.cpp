#include "registry/lasting_keys.h"

#include "registry/held_key.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kProbeName = L"Tolvex.LastingProbe";

}  // namespace

bool TakesLastingSubkeys(const Services& services, KeyHandle key) {
    KeyHandle handle = 0;
    std::uint32_t disposition = 0;
    if (services.registry.CreateChildAsItself(key, kProbeName, kRegOptionNonVolatile,
                                              kKeyDelete | kKeyQueryValue, handle,
                                              disposition) != kErrorSuccess) {
        return false;
    }
    const HeldKey probe(services.registry, handle);
    return disposition != kRegCreatedNewKey ||
           services.registry.DeleteOpenedKey(probe.handle()) == kErrorSuccess;
}

}  // namespace tolvex
