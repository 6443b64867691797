#include "registry/key_ops.h"

#include <algorithm>

#include "registry/open_key.h"
#include "registry/registry_limits.h"

namespace tolvex {
namespace {

// The name the platform wrote into a buffer, up to its NUL.
std::wstring NameFromBuffer(const AnsiCodec& ansi, const std::string& buffer) {
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    return ansi.FromAnsi(
        std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.begin())));
}

}  // namespace

bool KeyExists(const Services& services, RootKey root, const std::wstring& path) {
    return OpenKey(services, root, path).ok();
}

bool KeyPresent(const Services& services, RootKey root, const std::wstring& path) {
    KeyHandle handle = 0;
    if (services.registry.OpenKeyEx(root, services.ansi.ToAnsi(path), KEY_READ, handle) !=
        kErrorSuccess) {
        return false;
    }
    services.registry.CloseKey(handle);
    return true;
}

bool DeleteKey(const Services& services, RootKey root, const std::wstring& path) {
    OpenKey key(services, root, path);
    if (!key.ok()) return false;
    bool deleted = services.registry.DeleteKey(key.handle(), "") == kErrorSuccess;
    if (key.Close() != kErrorSuccess) deleted = false;
    return deleted;
}

std::int32_t JoinSubkeys(const Services& services, RootKey root, const std::wstring& path,
                         std::wstring& subkeys) {
    subkeys.clear();
    OpenKey key(services, root, path);
    if (!key.ok()) return -1;
    std::string buffer;
    std::int64_t count = 0;
    for (;;) {
        buffer.assign(kKeyNameBufferBytes, ' ');
        if (services.registry.EnumKey(key.handle(), static_cast<std::uint32_t>(count),
                                      buffer.data(), kKeyNameBufferBytes) != kErrorSuccess) {
            break;
        }
        subkeys += NameFromBuffer(services.ansi, buffer);
        subkeys += L'\0';
        if (++count % kYieldInterval == 0) services.toolkit.ProcessMessages();
    }
    if (!subkeys.empty() && subkeys.back() == L'\0') subkeys.pop_back();
    return static_cast<std::int32_t>(count - 1);
}

bool DeleteKeyTree(const Services& services, RootKey root, const std::wstring& path) {
    std::wstring subkeys;
    JoinSubkeys(services, root, path, subkeys);
    if (!subkeys.empty()) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = subkeys.find(L'\0', start);
            const std::wstring name = subkeys.substr(start, end - start);
            DeleteKeyTree(services, root, path + L'\\' + name);
            if (end == std::wstring::npos) break;
            start = end + 1;
        }
    }
    DeleteKey(services, root, path);
    return true;
}

std::wstring RegCutAtNull(const std::wstring& text) { return text.substr(0, text.find(L'\0')); }

}  // namespace tolvex
