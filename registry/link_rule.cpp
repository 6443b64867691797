#include "registry/link_rule.h"

namespace tolvex {

bool IsLinkHandle(const Services& services, KeyHandle key) {
    std::uint32_t type = kRegNone;
    std::uint32_t size = 0;
    return services.registry.QueryValueEx(key, "SymbolicLinkValue", &type, nullptr, &size) ==
               kErrorSuccess &&
           type == kRegLink;
}

}  // namespace tolvex
