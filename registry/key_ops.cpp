#include "registry/key_ops.h"

#include "platform/nul_text.h"
#include "registry/operation_key.h"
#include "registry/value_query.h"

namespace tolvex {

bool KeyExists(const Services& services, RootKey root, const std::wstring& path) {
    return OperationKey(services, root, path).ok();
}

bool KeyReadable(const Services& services, RootKey root, const std::wstring& path) {
    return OperationKey(services, root, path, kKeyRead).ok();
}

bool DeleteKey(const Services& services, RootKey root, const std::wstring& path) {
    OperationKey key(services, root, path);
    if (!key.ok()) return false;
    bool deleted = services.registry.DeleteKey(key.handle(), "") == kErrorSuccess;
    if (key.Close() != kErrorSuccess) deleted = false;
    return deleted;
}

std::int32_t JoinSubkeys(const Services& services, RootKey root, const std::wstring& path,
                         std::wstring& subkeys) {
    subkeys.clear();
    OperationKey key(services, root, path);
    if (!key.ok()) return -1;
    const std::int64_t count =
        ForEachSubkeyName(services, key.handle(), [&](const std::string& name) {
            subkeys += services.ansi.FromAnsi(name);
            subkeys += L'\0';
            return true;
        });
    if (!subkeys.empty()) subkeys.pop_back();
    return ListingResult(count);
}

bool DeleteKeyTree(const Services& services, RootKey root, const std::wstring& path) {
    std::wstring subkeys;
    JoinSubkeys(services, root, path, subkeys);
    if (!subkeys.empty()) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = subkeys.find(L'\0', start);
            std::wstring child = path;
            child += L'\\';
            child.append(subkeys, start, end - start);
            DeleteKeyTree(services, root, child);
            if (end == std::wstring::npos) break;
            start = end + 1;
        }
    }
    DeleteKey(services, root, path);
    return true;
}

std::wstring RegCutAtNull(const std::wstring& text) { return TextBeforeNul(text); }

}  // namespace tolvex
