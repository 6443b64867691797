// A key and everything under it, each key opened as itself through its parent's handle
// and held, so that a deletion knows beforehand what it will delete and deletes exactly
// those keys, whatever is renamed or replaced by name meanwhile.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/services.h"
#include "registry/held_key.h"

namespace tolvex {

// The keys of a tree in one list, each after its parent, the top key first: however
// deep the registry nests them, no walk over them recurses. A key holds what the walk
// needs of it, 16 bytes: its handle, where its children end in the list (they follow
// those of the key before it) and whether it is a link. The list grows by blocks, never
// copied to a larger one. The keys still held are closed when the tree goes.
class OpenedTree {
public:
    OpenedTree() = default;
    ~OpenedTree();
    OpenedTree(OpenedTree&& other) noexcept;
    OpenedTree& operator=(OpenedTree&& other) noexcept;
    OpenedTree(const OpenedTree&) = delete;
    OpenedTree& operator=(const OpenedTree&) = delete;

    bool Held() const { return !keys_.empty(); }

private:
    struct Key {
        KeyHandle handle = 0;
        std::uint32_t childrenEnd = 0;
        bool link = false;  // a registry link, or a key that may be one: never descended into
    };

    void CloseAll();
    std::uint32_t ChildrenBegin(std::uint32_t index) const;
    bool OpenChildren(const Services& services, std::uint32_t parent, std::uint32_t access);
    bool DeleteKeyAt(PathRegistry& registry, std::uint32_t index);

    PathRegistry* registry_ = nullptr;
    std::deque<Key> keys_;

    friend OpenedTree TreeOf(HeldKey top, bool link);
    friend bool OpenSubtree(const Services& services, OpenedTree& tree, std::uint32_t access);
    friend bool DeleteTree(const Services& services, OpenedTree& tree);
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
