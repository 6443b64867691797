// A registry key held open for as long as a walk needs it, and closed when it goes.
#pragma once

#include <utility>

#include "platform/registry_by_path.h"

namespace tolvex {

class HeldKey {
public:
    HeldKey() = default;
    HeldKey(PathRegistry& registry, KeyHandle handle) : registry_(&registry), handle_(handle) {}
    ~HeldKey() { Close(); }
    HeldKey(HeldKey&& other) noexcept
        : registry_(other.registry_), handle_(std::exchange(other.handle_, 0)) {}
    HeldKey& operator=(HeldKey&& other) noexcept {
        if (this != &other) {
            Close();
            registry_ = other.registry_;
            handle_ = std::exchange(other.handle_, 0);
        }
        return *this;
    }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

    // Whether a key is held.
    explicit operator bool() const { return handle_ != 0; }
    KeyHandle handle() const { return handle_; }

    // Gives the key up without closing it, to what holds it from now on.
    KeyHandle Release() { return std::exchange(handle_, 0); }
    PathRegistry* registry() const { return registry_; }

    // Closes the key now; what the close reported, or kErrorInvalidHandle when no key
    // is held.
    ErrorCode Close() {
        if (handle_ == 0) return kErrorInvalidHandle;
        return registry_->CloseKey(std::exchange(handle_, 0));
    }

private:
    PathRegistry* registry_ = nullptr;
    KeyHandle handle_ = 0;
};

}  // namespace tolvex
