#include "registry/lasting_keys.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/decimal_text.h"
#include "registry/held_key.h"
#include "registry/key_level.h"

namespace tolvex {
namespace {

constexpr std::wstring_view kProbeName = L"Tolvex.LastingProbe";

// The names of the key's subkeys; empty when they cannot be listed.
std::vector<std::wstring> SubkeyNames(const Services& services, KeyHandle key) {
    std::vector<std::wstring> names;
    std::wstring name;
    for (std::uint32_t index = 0;; ++index) {
        const ErrorCode error = services.registry.EnumKeyName(key, index, name);
        if (error == kErrorNoMoreItems) return names;
        if (error != kErrorSuccess) return {};
        names.push_back(name);
    }
}

// A number of decimal digits, followed by the end or by a dot: where it ends, or npos.
std::size_t DigitsEnd(const std::wstring& name, std::size_t from) {
    std::size_t end = from;
    while (end < name.size() && name[end] >= L'0' && name[end] <= L'9') ++end;
    return end == from ? std::wstring::npos : end;
}

// Removes the probe that an earlier run left, opened as itself, when it holds nothing:
// neither a value (a link has one) nor a subkey.
void RemoveLeftOverProbe(const Services& services, KeyHandle parent, const std::wstring& name) {
    const Level probe = OpenLevel(services, parent, name, kKeyDelete | kKeyEnumerateSubKeys);
    if (probe.state != LevelState::Opened) return;
    const KeyHandle handle = probe.key.handle();
    std::wstring subkey;
    char valueName[1];
    std::uint32_t valueNameLength = sizeof valueName;
    if (services.registry.EnumKeyName(handle, 0, subkey) != kErrorNoMoreItems ||
        services.registry.EnumValue(handle, 0, valueName, valueNameLength, nullptr, nullptr) !=
            kErrorNoMoreItems) {
        return;
    }
    services.registry.DeleteOpenedKey(handle);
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
    const std::vector<std::wstring> names = SubkeyNames(services, key);
    for (const std::wstring& name : names) {
        if (IsProbeName(name)) RemoveLeftOverProbe(services, key, name);
    }
    // The first number whose name no key there had: a key of it that is there at the
    // creation was made since, by someone else.
    const std::wstring prefix =
        std::wstring(kProbeName) + L"." + DecimalText(services.system.ProcessId()) + L".";
    long long number = 0;
    while (std::find(names.begin(), names.end(), prefix + DecimalText(number)) != names.end()) {
        ++number;
    }
    const std::wstring name = prefix + DecimalText(number);
    KeyHandle handle = 0;
    std::uint32_t disposition = 0;
    if (services.registry.CreateChildAsItself(key, name, kRegOptionNonVolatile,
                                              kKeyDelete | kKeyQueryValue, handle,
                                              disposition) != kErrorSuccess) {
        return false;
    }
    const HeldKey probe(services.registry, handle);
    if (disposition != kRegCreatedNewKey) return false;
    // Another run that took it for a left-over one may have removed it meanwhile.
    const ErrorCode deleted = services.registry.DeleteOpenedKey(probe.handle());
    return deleted == kErrorSuccess || deleted == kErrorKeyDeleted;
}

}  // namespace tolvex
