// A registry key opened from its root for the length of one operation, with full access
// and through links unless asked otherwise, closed when it goes out of scope unless
// Close() was called.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"
#include "registry/held_key.h"
#include "registry/link_rule.h"

namespace tolvex {

class OperationKey {
public:
    OperationKey(const Services& services, RootKey root, const std::wstring& path,
                 std::uint32_t access = kKeyAllAccess, LinkRule rule = LinkRule::Follow) {
        PathRegistry& registry = services.registry;
        const std::string subkey = services.ansi.ToAnsi(path);
        KeyHandle handle = 0;
        error_ = rule == LinkRule::Itself ? registry.OpenKeyAsItself(root, subkey, access, handle)
                                          : registry.OpenKeyEx(root, subkey, access, handle);
        if (error_ == kErrorSuccess) key_ = HeldKey(registry, handle);
    }

    // Whether the open succeeded; only then is handle() a key, until Close().
    bool ok() const { return error_ == kErrorSuccess; }
    // What the open reported.
    ErrorCode error() const { return error_; }
    KeyHandle handle() const { return key_.handle(); }

    // Closes the key now, for the operations that look at the close's result; a key that
    // did not open, or is closed already, is not closed again and gives the open's error.
    ErrorCode Close() {
        if (!key_) return ok() ? kErrorInvalidHandle : error_;
        return key_.Close();
    }

private:
    ErrorCode error_ = kErrorSuccess;
    HeldKey key_;
};

}  // namespace tolvex
