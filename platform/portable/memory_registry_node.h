// One key of the in-memory registry: its subkeys in the registry's sorted order and its
// values in the order they were first set, each reachable by index and by name.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolvex {

struct RegistryValue {
    std::wstring name;
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;  // as the ANSI calls return it
};

struct RegistryNode : std::enable_shared_from_this<RegistryNode> {
    std::wstring name;     // as created; a root holds its root key's name
    std::string ansiName;  // the name in the ANSI code page, as enumerations give it
    RegistryNode* parent = nullptr;
    bool isVolatile = false;
    bool readOnly = false;
    bool deleted = false;

    // Subkeys by folded name; the index puts them in the registry's order.
    std::unordered_map<std::wstring, std::shared_ptr<RegistryNode>> children;
    // Values in the order they were first set, found by folded name.
    std::list<RegistryValue> values;
    std::unordered_map<std::wstring, std::list<RegistryValue>::iterator> valueByName;

    RegistryNode() = default;
    // Takes its subkeys apart one by one: a tree of any depth goes without a call per level.
    ~RegistryNode();
    RegistryNode(const RegistryNode&) = delete;
    RegistryNode& operator=(const RegistryNode&) = delete;

    RegistryNode* FindChild(const std::wstring& name) const;
    RegistryNode* AddChild(const std::wstring& name, std::string ansiName, bool childIsVolatile);
    // Unlinks the subkey and marks it and everything under it deleted.
    void RemoveChild(const RegistryNode& child);

    const RegistryValue* FindValue(const std::wstring& name) const;
    void SetValue(const std::wstring& name, std::uint32_t type, std::vector<std::uint8_t> data);
    bool RemoveValue(const std::wstring& name);

    // Entries by index, from an index rebuilt on the first use after a change. The
    // subkeys' names are copied into one array, so that a listing reads them in order
    // from contiguous memory however many there are.
    const std::string* ChildNameAt(std::size_t index) const;
    const std::wstring* ChildWideNameAt(std::size_t index) const;
    const RegistryValue* ValueAt(std::size_t index) const;

private:
    void BuildChildIndex() const;

    mutable std::vector<std::string> childNames_;
    mutable std::vector<std::wstring> childWideNames_;
    mutable bool childIndexValid_ = false;
    mutable std::vector<const RegistryValue*> valueIndex_;
    mutable bool valueIndexValid_ = false;
};

}  // namespace tolvex
