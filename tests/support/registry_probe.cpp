/*
 * Creates, finds and reads registry keys for tests, turning wide paths and names into ANSI bytes
 * for each call. Every operation opens its own key and closes it again, so no handle is held
 * between calls. Both value readers share one query and turn any error code into an empty
 * optional.
 */
#include "tests/support/registry_probe.h"

#include <stdexcept>

namespace tolvex::testing {
namespace {

struct Query {
    ErrorCode result;
    std::uint32_t type;
    std::string bytes;
};

// Asks twice: a first call without a buffer learns the type and size, a second fetches the bytes.
// A key that does not open returns its error at once, with no handle to close.
Query QueryValue(Registry& registry, const AnsiCodec& ansi, RootKey root, const std::wstring& path,
                 const std::wstring& name) {
    KeyHandle key = 0;
    const ErrorCode opened = registry.OpenKeyEx(root, ansi.ToAnsi(path), kKeyRead, key);
    if (opened != kErrorSuccess) return {opened, 0, {}};
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    ErrorCode result = registry.QueryValueEx(key, ansi.ToAnsi(name), &type, nullptr, &size);
    std::string bytes(size, '\0');
    // A value of size 0 skips the second call and still succeeds, so Bytes() returns an empty
    // string for it, not an empty optional.
    if (result == kErrorSuccess && size > 0) {
        result = registry.QueryValueEx(key, ansi.ToAnsi(name), &type,
                                       reinterpret_cast<std::uint8_t*>(bytes.data()), &size);
        // Cut to the size the second call reported.
        bytes.resize(size);
    }
    registry.CloseKey(key);
    return {result, type, bytes};
}

}  // namespace

void RegistryProbe::Create(RootKey root, const std::wstring& path) const {
    KeyHandle key = 0;
    std::uint32_t disposition = 0;
    if (registry_.CreateKeyEx(root, ansi_.ToAnsi(path), "", kRegOptionNonVolatile, kKeyAllAccess,
                              key, disposition) != kErrorSuccess) {
        throw std::runtime_error("cannot create a test key");
    }
    registry_.CloseKey(key);
}

// Any failure to open counts as absent, not just a missing key.
bool RegistryProbe::Exists(RootKey root, const std::wstring& path) const {
    KeyHandle key = 0;
    if (registry_.OpenKeyEx(root, ansi_.ToAnsi(path), kKeyRead, key) != kErrorSuccess) {
        return false;
    }
    registry_.CloseKey(key);
    return true;
}

std::optional<std::string> RegistryProbe::Bytes(RootKey root, const std::wstring& path,
                                                const std::wstring& name) const {
    Query query = QueryValue(registry_, ansi_, root, path, name);
    if (query.result != kErrorSuccess) return std::nullopt;
    return query.bytes;
}

std::optional<std::uint32_t> RegistryProbe::Type(RootKey root, const std::wstring& path,
                                                 const std::wstring& name) const {
    Query query = QueryValue(registry_, ansi_, root, path, name);
    if (query.result != kErrorSuccess) return std::nullopt;
    return query.type;
}

}  // namespace tolvex::testing
