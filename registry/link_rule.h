// Registry links: how an operation treats the last key of its path when that key is a
// link (a key made with REG_OPTION_CREATE_LINK whose SymbolicLinkValue names another key).
#pragma once

#include "platform/registry_by_path.h"

namespace tolvex {

enum class LinkRule {
    // The key that a link names, as the registry calls open it by default.
    Follow,
    // The link itself: nothing is read, written or deleted through it.
    Itself,
};

// True when the key of the handle, opened as itself, is a registry link (it holds
// SymbolicLinkValue of type REG_LINK), or when the registry cannot tell: only a query
// that reports "not found", or a value of another type, shows a key that is no link.
bool MayBeLinkHandle(PathRegistry& registry, KeyHandle key);

}  // namespace tolvex
