#include "registry/lasting_keys.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/decimal_text.h"
#include "registry/held_key.h"
#include "registry/key_level.h"

namespace tolvex {
namespace {

constexpr std::wstring_view kProbeName = L"Tolvex.LastingProbe";
// How many names of this process a probe tries.
constexpr int kProbeNames = 8;

// A number of decimal digits, followed by the end or by a dot: where it ends, or npos.
std::size_t DigitsEnd(const std::wstring& name, std::size_t from) {
    std::size_t end = from;
    while (end < name.size() && name[end] >= L'0' && name[end] <= L'9') ++end;
    return end == from ? std::wstring::npos : end;
}

// Removes the probe that an earlier run left, opened as itself, when it holds nothing:
// neither a value (a link has one) nor a subkey. True when it is gone.
bool RemoveLeftOverProbe(const Services& services, KeyHandle parent, const std::wstring& name) {
    const Level probe =
        OpenLevel(services.registry, parent, name, kKeyDelete | kKeyEnumerateSubKeys);
    if (probe.state != LevelState::Opened) return false;
    const KeyHandle handle = probe.key.handle();
    std::wstring subkey;
    char valueName[1];
    std::uint32_t valueNameLength = sizeof valueName;
    return services.registry.EnumKeyName(handle, 0, subkey) == kErrorNoMoreItems &&
           services.registry.EnumValue(handle, 0, valueName, valueNameLength, nullptr, nullptr) ==
               kErrorNoMoreItems &&
           services.registry.DeleteOpenedKey(handle) == kErrorSuccess;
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

// Whether the name is one that a probe has, or had in earlier versions.
bool IsProbeName(const std::wstring& name) {
    if (name.compare(0, kProbeName.size(), kProbeName) != 0) return false;
    if (name.size() == kProbeName.size()) return true;
    if (name[kProbeName.size()] != L'.') return false;
    const std::size_t process = DigitsEnd(name, kProbeName.size() + 1);
    if (process == std::wstring::npos || process == name.size() || name[process] != L'.') {
        return false;
    }
    return DigitsEnd(name, process + 1) == name.size();
}

}  // namespace

bool TakesLastingSubkeys(const Services& services, KeyHandle key) {
    std::wstring name;
    for (std::uint32_t index = 0;
         services.registry.EnumKeyName(key, index, name) == kErrorSuccess;) {
        // A removed key's place in the list goes to the next one.
        if (!IsProbeName(name) || !RemoveLeftOverProbe(services, key, name)) ++index;
    }
    // A name of this process that a key which stays there has already (one that nobody
    // may open refuses the creation) passes to the next number.
    const std::wstring prefix =
        std::wstring(kProbeName) + L"." + DecimalText(services.system.ProcessId()) + L".";
    for (int number = 0; number < kProbeNames; ++number) {
        const ErrorCode probed = Probe(services, key, prefix + DecimalText(number));
        if (probed != kErrorAccessDenied && probed != kErrorAlreadyExists) {
            return probed == kErrorSuccess;
        }
    }
    return false;
}

}  // namespace tolvex
