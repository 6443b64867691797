// Probing, listing and deleting registry keys. Every operation opens its key from the
// root and closes it before it returns; with full access unless it says otherwise.
// Deleting never goes through a registry link: a link is removed as itself.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"
#include "registry/link_rule.h"

namespace tolvex {

// True when root\path can be opened with full access; a key the user may only read
// counts as absent.
bool KeyExists(const Services& services, RootKey root, const std::wstring& path);

// Whether a key stands at root\path, link or not: it is opened as itself for reading,
// and only an open that reports "not found" counts as absent. A key that the user may not
// open, or that fails to open for any other reason, is there.
bool KeyPresent(const Services& services, RootKey root, const std::wstring& path);

// True when root\path, opened as itself, is a registry link or may be one (see
// MayBeLinkHandle); false when it cannot be opened.
bool MayBeRegistryLink(const Services& services, RootKey root, const std::wstring& path);

// Deletes the key at root\path itself, a link as the link, never the key it names; true
// only when the open, the deletion and the close succeed. Fails for a key that still has
// subkeys.
bool DeleteKey(const Services& services, RootKey root, const std::wstring& path);

// The names of the key's direct subkeys in the registry's order, each but the last
// followed by a NUL. Returns the number of names minus one: -1 for no subkeys or a key
// that cannot be opened. Yields to the toolkit after every 50th name. A link opened as
// itself has no subkeys of its own.
std::int32_t JoinSubkeys(const Services& services, RootKey root, const std::wstring& path,
                         std::wstring& subkeys, LinkRule rule = LinkRule::Follow);

// Deletes the key and everything under it, children before their parent, each opened
// once as itself, below the key through its parent's handle by its UTF-16 name: a link
// anywhere in the tree is removed as the link and never descended into, so the key it
// names keeps its values and subkeys. Failures are passed over; the result is always true.
bool DeleteKeyTree(const Services& services, RootKey root, const std::wstring& path);

// The text before the first NUL, or the whole text when it holds none.
std::wstring RegCutAtNull(const std::wstring& text);

}  // namespace tolvex
