// A registry key opened from its root for the length of one operation, with full access
// and through links unless asked otherwise, closed when it goes out of scope unless
// Close() was called.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"
#include "registry/link_rule.h"

namespace tolvex {

class OperationKey {
public:
    OperationKey(const Services& services, RootKey root, const std::wstring& path,
                 std::uint32_t access = kKeyAllAccess, LinkRule rule = LinkRule::Follow)
        : registry_(services.registry) {
        const std::string subkey = services.ansi.ToAnsi(path);
        error_ = rule == LinkRule::Itself ? registry_.OpenKeyAsItself(root, subkey, access, handle_)
                                          : registry_.OpenKeyEx(root, subkey, access, handle_);
        open_ = error_ == kErrorSuccess;
    }
    ~OperationKey() {
        if (open_) registry_.CloseKey(handle_);
    }
    OperationKey(const OperationKey&) = delete;
    OperationKey& operator=(const OperationKey&) = delete;

    // Whether the open succeeded; only then is handle() a key, until Close().
    bool ok() const { return error_ == kErrorSuccess; }
    // What the open reported.
    ErrorCode error() const { return error_; }
    KeyHandle handle() const { return handle_; }

    // Closes the key now, for the operations that look at the close's result; a key that
    // did not open, or is closed already, is not closed again and gives the open's error.
    ErrorCode Close() {
        if (!open_) return ok() ? kErrorInvalidHandle : error_;
        open_ = false;
        return registry_.CloseKey(handle_);
    }

private:
    Registry& registry_;
    KeyHandle handle_ = 0;
    ErrorCode error_ = kErrorSuccess;
    // Whether handle_ still holds the opened key, which the destructor closes.
    bool open_ = false;
};

}  // namespace tolvex
