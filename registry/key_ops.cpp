#include "registry/key_ops.h"

#include "platform/nul_text.h"
#include "registry/opened_tree.h"
#include "registry/operation_key.h"
#include "registry/value_query.h"

namespace tolvex {

bool KeyExists(const Services& services, RootKey root, const std::wstring& path) {
    return OperationKey(services, root, path).ok();
}

bool KeyPresent(const Services& services, RootKey root, const std::wstring& path) {
    // Tests for one error rather than for success: a denied open therefore still reports the key
    // as present.
    return OperationKey(services, root, path, kKeyRead, LinkRule::Itself).error() !=
           kErrorFileNotFound;
}

bool MayBeRegistryLink(const Services& services, RootKey root, const std::wstring& path) {
    const OperationKey key(services, root, path, kKeyRead, LinkRule::Itself);
    return key.ok() && MayBeLinkHandle(services.registry, key.handle());
}

bool DeleteKey(const Services& services, RootKey root, const std::wstring& path) {
    OperationKey key(services, root, path, kKeyAllAccess, LinkRule::Itself);
    if (!key.ok()) return false;
    bool deleted = services.registry.DeleteOpenedKey(key.handle()) == kErrorSuccess;
    // Closed by hand because the destructor would drop the result. Close() also marks the key as
    // closed, so the destructor does not close it twice.
    if (key.Close() != kErrorSuccess) deleted = false;
    return deleted;
}

std::int32_t JoinSubkeys(const Services& services, RootKey root, const std::wstring& path,
                         std::wstring& subkeys, LinkRule rule) {
    // Cleared before the open, so a key that cannot be opened leaves an empty text, not the
    // caller's old one.
    subkeys.clear();
    OperationKey key(services, root, path, kKeyAllAccess, rule);
    if (!key.ok()) return -1;
    const std::int64_t count =
        ForEachSubkeyName(services, key.handle(), [&](const std::string& name) {
            subkeys += services.ansi.FromAnsi(name);
            subkeys += L'\0';
            return true;
        });
    // Two subkeys "A" and "B" are collected as A, NUL, B, NUL; dropping the last NUL leaves A,
    // NUL, B, and the result is 1.
    if (!subkeys.empty()) subkeys.pop_back();
    return ListingResult(count);
}

// The key is opened from the root once; every key below it through its parent's handle,
// by its UTF-16 name.
bool DeleteKeyTree(const Services& services, RootKey root, const std::wstring& path) {
    KeyHandle handle = 0;
    if (services.registry.OpenKeyAsItself(root, services.ansi.ToAnsi(path), kKeyAllAccess,
                                          handle) != kErrorSuccess) {
        return true;
    }
    OpenedTree tree =
        TreeOf(HeldKey(services.registry, handle), MayBeLinkHandle(services.registry, handle));
    OpenSubtree(services, tree, kKeyAllAccess);
    DeleteTree(services, tree);
    return true;
}

std::wstring RegCutAtNull(const std::wstring& text) { return TextBeforeNul(text); }

}  // namespace tolvex
