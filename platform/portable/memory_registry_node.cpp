// Subkeys and values of one in-memory registry key.
#include "platform/portable/memory_registry_node.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/portable/memory_registry_names.h"

namespace tolvex {
namespace {

// Moves the node's subkeys to the end of the list.
void TakeChildren(RegistryNode& node, std::vector<std::shared_ptr<RegistryNode>>& taken) {
    for (auto& [folded, child] : node.children) taken.push_back(std::move(child));
    node.children.clear();
}

void MarkDeleted(RegistryNode& node) {
    node.deleted = true;
    node.parent = nullptr;
    std::vector<std::shared_ptr<RegistryNode>> below;
    TakeChildren(node, below);
    while (!below.empty()) {
        const std::shared_ptr<RegistryNode> child = std::move(below.back());
        below.pop_back();
        child->deleted = true;
        child->parent = nullptr;
        TakeChildren(*child, below);
    }
}

}  // namespace

RegistryNode::~RegistryNode() {
    std::vector<std::shared_ptr<RegistryNode>> below;
    TakeChildren(*this, below);
    while (!below.empty()) {
        std::shared_ptr<RegistryNode> child = std::move(below.back());
        below.pop_back();
        // A subkey that an open handle still holds keeps its own subkeys.
        if (child.use_count() == 1) TakeChildren(*child, below);
    }
}

RegistryNode* RegistryNode::FindChild(const std::wstring& name) const {
    const auto found = children.find(FoldName(name));
    return found == children.end() ? nullptr : found->second.get();
}

RegistryNode* RegistryNode::AddChild(const std::wstring& name, std::string ansiName,
                                     bool childIsVolatile) {
    auto child = std::make_shared<RegistryNode>();
    child->name = name;
    child->ansiName = std::move(ansiName);
    child->parent = this;
    child->isVolatile = childIsVolatile;
    childIndexValid_ = false;
    // If a subkey with the same folded name exists, emplace keeps it: the new node is dropped and
    // the existing one returned.
    return children.emplace(FoldName(name), std::move(child)).first->second.get();
}

void RegistryNode::RemoveChild(const RegistryNode& child) {
    const auto found = children.find(FoldName(child.name));
    if (found == children.end()) return;
    // Without this reference the erase could destroy the node before MarkDeleted walks it.
    const std::shared_ptr<RegistryNode> keep = found->second;  // open handles may share it
    children.erase(found);
    childIndexValid_ = false;
    MarkDeleted(*keep);
}

const RegistryValue* RegistryNode::FindValue(const std::wstring& name) const {
    const auto found = valueByName.find(FoldName(name));
    return found == valueByName.end() ? nullptr : &*found->second;
}

void RegistryNode::SetValue(const std::wstring& name, std::uint32_t type,
                            std::vector<std::uint8_t> data) {
    const std::wstring folded = FoldName(name);
    const auto found = valueByName.find(folded);
    if (found != valueByName.end()) {
        // Overwriting in place keeps the value's position and its first spelling. The cached
        // pointers still refer to the same list element, so the index stays valid.
        found->second->type = type;
        found->second->data = std::move(data);
        return;
    }
    values.push_back({name, type, std::move(data)});
    // List iterators survive later insertions and the removal of other values, so the map can hold
    // them.
    valueByName.emplace(folded, std::prev(values.end()));
    valueIndexValid_ = false;
}

bool RegistryNode::RemoveValue(const std::wstring& name) {
    const auto found = valueByName.find(FoldName(name));
    if (found == valueByName.end()) return false;
    // The list element goes first, because its iterator is stored in the map entry erased next.
    values.erase(found->second);
    valueByName.erase(found);
    valueIndexValid_ = false;
    return true;
}

void RegistryNode::BuildChildIndex() const {
    if (childIndexValid_) return;
    // The registry lists subkeys sorted by their folded names.
    std::vector<std::pair<const std::wstring*, const RegistryNode*>> sorted;
    sorted.reserve(children.size());
    for (const auto& [folded, child] : children) sorted.emplace_back(&folded, child.get());
    // Sorts by folded name, not by the stored spelling: "b", "_x" and "A" are listed as A, b, _x,
    // since '_' (0x5F) comes after 'B' (0x42). Folded names are unique map keys, so there are no
    // ties.
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return *a.first < *b.first; });
    childNames_.clear();
    childNames_.reserve(sorted.size());
    childWideNames_.clear();
    childWideNames_.reserve(sorted.size());
    // Both arrays are filled in one pass, so an index means the same subkey in each.
    for (const auto& [folded, child] : sorted) {
        childNames_.push_back(child->ansiName);
        childWideNames_.push_back(child->name);
    }
    childIndexValid_ = true;
}

const std::string* RegistryNode::ChildNameAt(std::size_t index) const {
    BuildChildIndex();
    // The pointer refers into the cache and lasts only until the next rebuild.
    return index < childNames_.size() ? &childNames_[index] : nullptr;
}

const std::wstring* RegistryNode::ChildWideNameAt(std::size_t index) const {
    BuildChildIndex();
    return index < childWideNames_.size() ? &childWideNames_[index] : nullptr;
}

const RegistryValue* RegistryNode::ValueAt(std::size_t index) const {
    if (!valueIndexValid_) {
        valueIndex_.clear();
        valueIndex_.reserve(values.size());
        for (const RegistryValue& value : values) valueIndex_.push_back(&value);
        valueIndexValid_ = true;
    }
    // Removing a value moves later ones down: after a, b, c loses a, index 0 gives b. Null marks
    // the end of the listing.
    return index < valueIndex_.size() ? valueIndex_[index] : nullptr;
}

}  // namespace tolvex
