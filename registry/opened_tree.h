// A key and everything under it, each key opened as itself through its parent's handle
// and held, so that a deletion knows beforehand what it will delete and deletes exactly
// those keys, whatever is renamed or replaced by name meanwhile.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/services.h"
#include "registry/held_key.h"

namespace tolvex {

struct OpenedTree {
    HeldKey key;
    bool link = false;  // a registry link, or a key that may be one: never descended into
    std::vector<OpenedTree> children;
};

// Opens every key below tree.key, with the access, by the UTF-16 names that its listing
// gives, a link as itself and never descended into. True when every key was listed and
// opened and none is a link; a key that goes before it is opened is passed over. Yields
// to the toolkit after every 50th name of a listing.
bool OpenSubtree(const Services& services, OpenedTree& tree, std::uint32_t access);

// Deletes the keys of the tree through their handles, children before their parent,
// and closes them; a failed deletion is passed over. True when every key was deleted.
bool DeleteTree(const Services& services, OpenedTree& tree);

}  // namespace tolvex
