// A key and everything under it, each key opened as itself through its parent's handle
// and held, so that a deletion knows beforehand what it will delete and deletes exactly
// those keys, whatever is renamed or replaced by name meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/services.h"
#include "registry/held_key.h"

namespace tolvex {

struct OpenedKey {
    HeldKey key;
    bool link = false;  // a registry link, or a key that may be one: never descended into
    std::vector<std::size_t> children;  // their places in the tree, in the listing's order
};

// The keys of a tree in one list, each after its parent, the top key first: however
// deep the registry nests them, no walk over them recurses.
struct OpenedTree {
    std::vector<OpenedKey> keys;

    bool Held() const { return !keys.empty(); }
};

// The tree of one opened key, before its subkeys are opened.
OpenedTree TreeOf(HeldKey top, bool link);

// Opens every key below the top key, with the access, by the whole UTF-16 names that
// the listings give, a link as itself and never descended into. True when every key was
// listed and opened and none is a link; a key that goes before it is opened is passed
// over. Yields to the toolkit after every 50th name of a listing.
bool OpenSubtree(const Services& services, OpenedTree& tree, std::uint32_t access);

// Deletes the keys of the tree through their handles, children before their parent in
// the listings' order, and closes them; a failed deletion is passed over. True when
// every key was deleted.
bool DeleteTree(const Services& services, OpenedTree& tree);

}  // namespace tolvex
