// A registry key opened from its root for the length of one operation, with full access
// unless asked otherwise, closed when it goes out of scope unless Close() was called.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"

namespace tolvex {

class OperationKey {
public:
    OperationKey(const Services& services, RootKey root, const std::wstring& path,
                 std::uint32_t access = kKeyAllAccess)
        : registry_(services.registry) {
        ok_ =
            registry_.OpenKeyEx(root, services.ansi.ToAnsi(path), access, handle_) == kErrorSuccess;
    }
    ~OperationKey() {
        if (ok_) registry_.CloseKey(handle_);
    }
    OperationKey(const OperationKey&) = delete;
    OperationKey& operator=(const OperationKey&) = delete;

    // Whether the open succeeded; only then is handle() a key.
    bool ok() const { return ok_; }
    KeyHandle handle() const { return handle_; }

    // Closes the key now, for the operations that look at the close's result.
    ErrorCode Close() {
        ok_ = false;
        return registry_.CloseKey(handle_);
    }

private:
    Registry& registry_;
    KeyHandle handle_ = 0;
    bool ok_ = false;
};

}  // namespace tolvex
