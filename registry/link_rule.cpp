#include "registry/link_rule.h"

namespace tolvex {

bool MayBeLinkHandle(PathRegistry& registry, KeyHandle key) {
    std::uint32_t type = kRegNone;
    std::uint32_t size = 0;
    const ErrorCode error = registry.QueryValueEx(key, "SymbolicLinkValue", &type, nullptr, &size);
    if (error == kErrorSuccess) return type == kRegLink;
    return error != kErrorFileNotFound;
}

}  // namespace tolvex
