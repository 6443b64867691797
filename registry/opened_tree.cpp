#include "registry/opened_tree.h"

#include <string>

#include "registry/key_level.h"
#include "registry/registry_limits.h"

namespace tolvex {
namespace {

// Adds the key's children, opened, to the tree; false when the listing failed part way
// or a child could not be opened.
bool OpenChildren(const Services& services, OpenedTree& tree, std::uint32_t access) {
    bool whole = true;
    std::wstring name;
    ErrorCode listed = kErrorSuccess;
    for (std::uint32_t index = 0;; ++index) {
        listed = services.registry.EnumKeyName(tree.key.handle(), index, name);
        if (listed != kErrorSuccess) break;
        if ((index + 1) % kYieldInterval == 0) services.toolkit.ProcessMessages();
        Level child = OpenLevel(services, tree.key.handle(), name, access);
        if (child.state == LevelState::Missing) continue;
        if (child.state == LevelState::Refused) {
            whole = false;
            continue;
        }
        // A link is held as itself, so that a deletion removes the link, nothing it names.
        OpenedTree& opened = tree.children.emplace_back();
        opened.link = child.state == LevelState::Link;
        opened.key = std::move(child.key);
        if (opened.link) whole = false;
    }
    return whole && listed == kErrorNoMoreItems;
}

}  // namespace

bool OpenSubtree(const Services& services, OpenedTree& tree, std::uint32_t access) {
    if (tree.link || !tree.key) return false;
    bool whole = OpenChildren(services, tree, access);
    for (OpenedTree& child : tree.children) {
        if (!child.link && !OpenSubtree(services, child, access)) whole = false;
    }
    return whole;
}

bool DeleteTree(const Services& services, OpenedTree& tree) {
    bool deleted = true;
    for (OpenedTree& child : tree.children) {
        if (!DeleteTree(services, child)) deleted = false;
    }
    tree.children.clear();
    if (!tree.key) return false;
    if (services.registry.DeleteOpenedKey(tree.key.handle()) != kErrorSuccess) deleted = false;
    tree.key.Close();
    return deleted;
}

}  // namespace tolvex
