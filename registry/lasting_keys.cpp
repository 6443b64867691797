#include "registry/lasting_keys.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/decimal_text.h"
#include "registry/held_key.h"
#include "registry/key_level.h"

namespace tolvex {
namespace {

constexpr std::wstring_view kProbeName = L"Tolvex.LastingProbe";
// How many names of this process a probe tries: the last digit of its name.
constexpr int kProbeNames = 8;

// Removes the probe that an earlier run left, opened as itself, when it holds nothing: no
// value (a link has one), and no subkey, without which the deletion is refused. True when
// it is gone.
bool RemoveLeftOverProbe(const Services& services, KeyHandle parent, const std::wstring& name) {
    const Level probe = OpenLevel(services.registry, parent, name, kKeyDelete);
    if (probe.state != LevelState::Opened) return false;
    char valueName[1];
    std::uint32_t valueNameLength = sizeof valueName;
    return services.registry.EnumValue(probe.key.handle(), 0, valueName, valueNameLength, nullptr,
                                       nullptr) == kErrorNoMoreItems &&
           services.registry.DeleteOpenedKey(probe.key.handle()) == kErrorSuccess;
}

// Creates the probe of the name and deletes it again: whether it was made anew, below a
// key that takes it.
ErrorCode Probe(const Services& services, KeyHandle key, const std::wstring& name) {
    KeyHandle handle = 0;
    std::uint32_t disposition = 0;
    const ErrorCode created = services.registry.CreateChildAsItself(
        key, name, kRegOptionNonVolatile, kKeyDelete | kKeyQueryValue, handle, disposition);
    if (created != kErrorSuccess) return created;
    const HeldKey probe(services.registry, handle);
    if (disposition != kRegCreatedNewKey) return kErrorAlreadyExists;
    // Another run that took it for a left-over one may have removed it meanwhile.
    const ErrorCode deleted = services.registry.DeleteOpenedKey(probe.handle());
    return deleted == kErrorKeyDeleted ? kErrorSuccess : deleted;
}

}  // namespace

bool TakesLastingSubkeys(const Services& services, KeyHandle key) {
    std::wstring name;
    for (std::uint32_t index = 0;
         services.registry.EnumKeyName(key, index, name) == kErrorSuccess;) {
        // A removed key's place in the list goes to the next one.
        if (!name.starts_with(kProbeName) || !RemoveLeftOverProbe(services, key, name)) ++index;
    }
    // A name of this process that a key which stays there has already (one that nobody
    // may open refuses the creation) passes to the next number, one digit.
    name = std::wstring(kProbeName) + L'.' + DecimalText(services.system.ProcessId()) + L".0";
    for (; name.back() < L'0' + kProbeNames; ++name.back()) {
        const ErrorCode probed = Probe(services, key, name);
        if (probed != kErrorAccessDenied && probed != kErrorAlreadyExists) {
            return probed == kErrorSuccess;
        }
    }
    return false;
}

}  // namespace tolvex
