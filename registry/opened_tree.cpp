#include "registry/opened_tree.h"

#include <string>
#include <utility>

#include "registry/key_level.h"
#include "registry/registry_limits.h"

namespace tolvex {
namespace {

// Adds the children of the key at `parent`, opened, to the tree; false when the listing
// failed part way or a child could not be opened.
bool OpenChildren(const Services& services, OpenedTree& tree, std::size_t parent,
                  std::uint32_t access) {
    const KeyHandle handle = tree.keys[parent].key.handle();
    bool whole = true;
    std::wstring name;
    ErrorCode listed = kErrorSuccess;
    for (std::uint32_t index = 0;; ++index) {
        listed = services.registry.EnumKeyName(handle, index, name);
        if (listed != kErrorSuccess) break;
        if ((index + 1) % kYieldInterval == 0) services.toolkit.ProcessMessages();
        Level child = OpenLevel(services.registry, handle, name, access);
        if (child.state == LevelState::Missing) continue;
        if (child.state == LevelState::Refused) {
            whole = false;
            continue;
        }
        // A link is held as itself, so that a deletion removes the link, nothing it names.
        const bool link = child.state == LevelState::Link;
        if (link) whole = false;
        tree.keys[parent].children.push_back(tree.keys.size());
        tree.keys.push_back({std::move(child.key), link, {}});
    }
    return whole && listed == kErrorNoMoreItems;
}

bool DeleteKeyOf(const Services& services, OpenedKey& opened) {
    const bool deleted = services.registry.DeleteOpenedKey(opened.key.handle()) == kErrorSuccess;
    opened.key.Close();
    return deleted;
}

}  // namespace

OpenedTree TreeOf(HeldKey top, bool link) {
    OpenedTree tree;
    tree.keys.push_back({std::move(top), link, {}});
    return tree;
}

bool OpenSubtree(const Services& services, OpenedTree& tree, std::uint32_t access) {
    if (!tree.Held() || !tree.keys.front().key) return false;
    bool whole = !tree.keys.front().link;
    // The list grows while it is gone through: each key's children come after it.
    for (std::size_t index = 0; index < tree.keys.size(); ++index) {
        if (!tree.keys[index].link && !OpenChildren(services, tree, index, access)) whole = false;
    }
    return whole;
}

bool DeleteTree(const Services& services, OpenedTree& tree) {
    if (!tree.Held() || !tree.keys.front().key) return false;
    bool deleted = true;
    // Each entry: a key and how many of its children are deleted already.
    std::vector<std::pair<std::size_t, std::size_t>> path = {{0, 0}};
    while (!path.empty()) {
        auto& [index, done] = path.back();
        OpenedKey& opened = tree.keys[index];
        if (done < opened.children.size()) {
            const std::size_t child = opened.children[done++];
            path.emplace_back(child, 0);
            continue;
        }
        if (!DeleteKeyOf(services, opened)) deleted = false;
        path.pop_back();
    }
    tree.keys.clear();
    return deleted;
}

}  // namespace tolvex
