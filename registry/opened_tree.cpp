#include "registry/opened_tree.h"

#include <string>
#include <utility>
#include <vector>

#include "registry/key_level.h"
#include "registry/registry_limits.h"

namespace tolvex {

OpenedTree::~OpenedTree() { CloseAll(); }

OpenedTree::OpenedTree(OpenedTree&& other) noexcept
    : registry_(other.registry_), keys_(std::exchange(other.keys_, {})) {}

OpenedTree& OpenedTree::operator=(OpenedTree&& other) noexcept {
    if (this != &other) {
        CloseAll();
        registry_ = other.registry_;
        keys_ = std::exchange(other.keys_, {});
    }
    return *this;
}

void OpenedTree::CloseAll() {
    for (const Key& key : keys_) {
        if (key.handle != 0) registry_->CloseKey(key.handle);
    }
    keys_.clear();
}

// Each key's children follow those of the key before it: the list grows while it is
// gone through, by the children of one key after the other.
std::uint32_t OpenedTree::ChildrenBegin(std::uint32_t index) const {
    return index == 0 ? 1 : keys_[index - 1].childrenEnd;
}

// Adds the children of the key at `parent`, opened, to the tree; false when the listing
// failed part way or a child could not be opened.
bool OpenedTree::OpenChildren(const Services& services, std::uint32_t parent,
                              std::uint32_t access) {
    const KeyHandle handle = keys_[parent].handle;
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
        keys_.push_back({child.key.Release(), 0, link});
    }
    keys_[parent].childrenEnd = static_cast<std::uint32_t>(keys_.size());
    return whole && listed == kErrorNoMoreItems;
}

bool OpenedTree::DeleteKeyAt(PathRegistry& registry, std::uint32_t index) {
    const KeyHandle handle = std::exchange(keys_[index].handle, 0);
    const bool deleted = registry.DeleteOpenedKey(handle) == kErrorSuccess;
    registry.CloseKey(handle);
    return deleted;
}

OpenedTree TreeOf(HeldKey top, bool link) {
    OpenedTree tree;
    tree.registry_ = top.registry();
    tree.keys_.push_back({top.Release(), 1, link});
    return tree;
}

bool OpenSubtree(const Services& services, OpenedTree& tree, std::uint32_t access) {
    if (!tree.Held() || tree.keys_.front().handle == 0) return false;
    bool whole = !tree.keys_.front().link;
    for (std::uint32_t index = 0; index < tree.keys_.size(); ++index) {
        if (tree.keys_[index].link) {
            tree.keys_[index].childrenEnd = tree.ChildrenBegin(index);
        } else if (!tree.OpenChildren(services, index, access)) {
            whole = false;
        }
    }
    return whole;
}

bool DeleteTree(const Services& services, OpenedTree& tree) {
    if (!tree.Held() || tree.keys_.front().handle == 0) return false;
    bool deleted = true;
    // Each entry: a key and the next of its children to delete.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> path = {{0, tree.ChildrenBegin(0)}};
    while (!path.empty()) {
        // Copies: the emplace below may move the entries.
        const auto [index, next] = path.back();
        if (next < tree.keys_[index].childrenEnd) {
            ++path.back().second;
            path.emplace_back(next, tree.ChildrenBegin(next));
            continue;
        }
        if (!tree.DeleteKeyAt(services.registry, index)) deleted = false;
        path.pop_back();
    }
    tree.keys_.clear();
    return deleted;
}

}  // namespace tolvex
