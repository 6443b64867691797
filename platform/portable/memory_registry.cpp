// The in-memory registry: the nine calls over a tree of RegistryNode.
#include "platform/portable/memory_registry.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/root_key_names.h"

namespace tolvex {
namespace {

// The bits that choose the 32-bit or 64-bit view of the registry. They ask for no right, so
// DeniesAccess does not count them as a wish to write.
constexpr std::uint32_t kWow64ViewFlags = 0x0300;

bool IsStringType(std::uint32_t type) {
    return type == kRegSz || type == kRegExpandSz || type == kRegMultiSz;
}

// A read-only key refuses an access mask with any bit outside reading and the view flags: kKeyRead
// alone passes, kKeyRead with kKeySetValue does not. Only the key's own mark counts, not that of a
// key above it.
bool DeniesAccess(const RegistryNode& node, std::uint32_t access) {
    return node.readOnly && (access & ~(kKeyRead | kWow64ViewFlags)) != 0;
}

// RegDeleteKey: only a key without subkeys, and never a root.
ErrorCode RemoveNode(RegistryNode& node) {
    if (node.parent == nullptr || !node.children.empty()) return kErrorAccessDenied;
    // The parent's children hold the node, so it may be gone after this unless an open handle
    // shares it. Nothing here or in the callers uses it afterwards.
    node.parent->RemoveChild(node);
    return kErrorSuccess;
}

void DropVolatileChildren(RegistryNode& node) {
    std::vector<RegistryNode*> dropped;
    for (const auto& [folded, child] : node.children) {
        // A volatile child goes with all that is below it, so there is no need to look inside:
        // CreatePath allows only volatile keys under a volatile one. Other children stay and are
        // searched in turn.
        if (child->isVolatile) {
            dropped.push_back(child.get());
        } else {
            DropVolatileChildren(*child);
        }
    }
    // Removal waits for the end of the loop, because it changes the very map the loop walks
    // through.
    for (RegistryNode* child : dropped) node.RemoveChild(*child);
}

// The buffer must hold the name and one byte more; callers compare the sizes first. A name of 8
// bytes needs 9.
void CopyName(const std::string& name, char* buffer) {
    std::memcpy(buffer, name.data(), name.size());
    buffer[name.size()] = '\0';
}

// RegQueryValueExA's data rules: a null buffer asks for the size; a buffer too small
// gets nothing; a string without its terminator gets one when there is room for it.
ErrorCode CopyData(const RegistryValue& value, std::uint8_t* data, std::uint32_t* dataSize) {
    const auto size = static_cast<std::uint32_t>(value.data.size());
    if (data == nullptr) {
        if (dataSize != nullptr) *dataSize = size;
        return kErrorSuccess;
    }
    // The size pointer cannot be null here, since QueryValueEx refuses a buffer that comes without
    // one. Its old value is kept because the next line overwrites it with the size of the data.
    const std::uint32_t room = *dataSize;
    *dataSize = size;
    // The size needed has already been reported, so the caller can come back with a larger buffer.
    if (size > room) return kErrorMoreData;
    std::copy(value.data.begin(), value.data.end(), data);
    // The added NUL is not part of the reported size: 3 bytes without a terminator in a buffer of
    // 4 gain a NUL but still report 3. In a buffer of exactly 3 they are returned unterminated,
    // with success.
    if (IsStringType(value.type) && size > 0 && size < room && value.data.back() != 0) {
        data[size] = 0;
    }
    return kErrorSuccess;
}

}  // namespace

// Builds a separate tree for each named root except the classes root, which becomes a second way
// into Software\Classes of the local machine. What is written through one of the two paths is
// therefore found through the other.
MemoryRegistry::MemoryRegistry(const AnsiCodec& codec) : codec_(codec) {
    for (const RootKeyName& entry : kRootKeyNames) {
        if (entry.root == kHkeyClassesRoot) continue;
        auto node = std::make_shared<RegistryNode>();
        node->name = codec_.FromAnsi(std::string(entry.name));
        roots_.emplace(entry.root, std::move(node));
    }
    // The local machine root must be in kRootKeyNames: operator[] would otherwise add a null
    // pointer, and this line would follow it.
    RegistryNode* software = roots_[kHkeyLocalMachine]->AddChild(L"Software", "Software", false);
    RegistryNode* classes = software->AddChild(L"Classes", "Classes", false);
    // Shares ownership with the parent's entry instead of making a second owner for the same node.
    roots_.emplace(kHkeyClassesRoot, classes->shared_from_this());
}

ErrorCode MemoryRegistry::OpenKeyEx(RootKey root, const std::string& subkey, std::uint32_t access,
                                    KeyHandle& key) {
    return Open(RegistryOp::OpenKey, root, subkey, access, key);
}

// Differs from OpenKeyEx only in the operation that the fault hook is told; the search and the
// checks are the same.
ErrorCode MemoryRegistry::OpenKeyAsItself(RootKey root, const std::string& subkey,
                                          std::uint32_t access, KeyHandle& key) {
    return Open(RegistryOp::OpenKeyAsItself, root, subkey, access, key);
}

ErrorCode MemoryRegistry::Open(RegistryOp op, RootKey root, const std::string& subkey,
                               std::uint32_t access, KeyHandle& key) {
    // The hook comes before any look at the tree, so a fault it returns leaves key and tree
    // untouched. Error codes other than 0 count as true here, and this form recurs in the calls
    // below.
    if (ErrorCode fault = BeginCall(op, CallPath(root, subkey), {})) return fault;
    RegistryNode* base = FindRoot(root);
    if (base == nullptr) return kErrorInvalidHandle;
    RegistryNode* node = nullptr;
    if (ErrorCode error = Resolve(*base, subkey, node)) return error;
    if (DeniesAccess(*node, access)) return kErrorAccessDenied;
    key = AddHandle(*node, access);
    return kErrorSuccess;
}

// The class is not kept: none of the nine calls reads it back.
ErrorCode MemoryRegistry::CreateKeyEx(RootKey root, const std::string& subkey,
                                      const std::string& /*keyClass*/, std::uint32_t options,
                                      std::uint32_t access, KeyHandle& key,
                                      std::uint32_t& disposition) {
    if (ErrorCode fault = BeginCall(RegistryOp::CreateKey, CallPath(root, subkey), {})) {
        return fault;
    }
    RegistryNode* base = FindRoot(root);
    if (base == nullptr) return kErrorInvalidHandle;
    std::vector<std::wstring> names;
    if (ErrorCode error = SplitIntoKeyNames(codec_.FromAnsi(subkey), names)) return error;
    RegistryNode* node = nullptr;
    if (ErrorCode error = CreatePath(*base, names, options, access, node, disposition)) {
        return error;
    }
    key = AddHandle(*node, access);
    return kErrorSuccess;
}

ErrorCode MemoryRegistry::CloseKey(KeyHandle key) {
    // The path for the hook is looked up through the handle, so this must come before the handle
    // is erased.
    const ErrorCode fault = BeginKeyCall(RegistryOp::CloseKey, key, {});
    // The handle is given up even when the hook reports a fault, so a simulated failure does not
    // leave it in OpenHandleCount. Closing a root succeeds and changes nothing; closing another
    // handle twice gives kErrorInvalidHandle the second time.
    const bool closed = handles_.erase(key) > 0 || FindRoot(static_cast<RootKey>(key)) != nullptr;
    if (fault != kErrorSuccess) return fault;
    return closed ? kErrorSuccess : kErrorInvalidHandle;
}

ErrorCode MemoryRegistry::EnumKey(KeyHandle key, std::uint32_t index, char* name,
                                  std::uint32_t nameSize) {
    if (ErrorCode fault = BeginKeyCall(RegistryOp::EnumKey, key, {})) return fault;
    const Lookup found = FindKey(key, kKeyEnumerateSubKeys);
    if (found.error != kErrorSuccess) return found.error;
    const std::string* ansi = found.node->ChildNameAt(index);
    if (ansi == nullptr) return kErrorNoMoreItems;
    // The terminator needs room too: a name of 5 bytes fits from a size of 6 on. Unlike EnumValue,
    // this call leaves a buffer that is too small unwritten.
    if (name == nullptr || ansi->size() >= nameSize) return kErrorMoreData;
    CopyName(*ansi, name);
    return kErrorSuccess;
}

ErrorCode MemoryRegistry::EnumValue(KeyHandle key, std::uint32_t index, char* name,
                                    std::uint32_t& nameLength, std::uint32_t* type,
                                    std::uint32_t* dataSize) {
    if (ErrorCode fault = BeginKeyCall(RegistryOp::EnumValue, key, {})) return fault;
    const Lookup found = FindKey(key, kKeyQueryValue);
    if (found.error != kErrorSuccess) return found.error;
    const RegistryValue* value = found.node->ValueAt(index);
    if (value == nullptr) return kErrorNoMoreItems;
    // Type and size are handed over before the name is measured, so they are set even when the
    // call ends in kErrorMoreData.
    if (type != nullptr) *type = value->type;
    if (dataSize != nullptr) *dataSize = static_cast<std::uint32_t>(value->data.size());
    const std::string ansi = codec_.ToAnsi(value->name);
    // On entry nameLength is the size of the buffer, on success the length without the NUL: a name
    // of 5 bytes needs at least 6 and comes back as 5. A loop over values must therefore reset it
    // before each call. When the buffer is too small it keeps its value.
    if (name == nullptr || ansi.size() >= nameLength) {
        if (name != nullptr) CopyTruncatedName(value->name, name, nameLength);
        return kErrorMoreData;
    }
    CopyName(ansi, name);
    nameLength = static_cast<std::uint32_t>(ansi.size());
    return kErrorSuccess;
}

ErrorCode MemoryRegistry::QueryValueEx(KeyHandle key, const std::string& name, std::uint32_t* type,
                                       std::uint8_t* data, std::uint32_t* dataSize) {
    if (ErrorCode fault = BeginKeyCall(RegistryOp::QueryValue, key, name)) return fault;
    if (data != nullptr && dataSize == nullptr) return kErrorInvalidParameter;
    const Lookup found = FindKey(key, kKeyQueryValue);
    if (found.error != kErrorSuccess) return found.error;
    const RegistryValue* value = found.node->FindValue(codec_.FromAnsi(name));
    if (value == nullptr) return kErrorFileNotFound;
    // Set before the data is copied, so the type is known even if the buffer turns out too small.
    if (type != nullptr) *type = value->type;
    return CopyData(*value, data, dataSize);
}

ErrorCode MemoryRegistry::SetValueEx(KeyHandle key, const std::string& name, std::uint32_t type,
                                     const std::uint8_t* data, std::uint32_t dataSize) {
    if (ErrorCode fault = BeginKeyCall(RegistryOp::SetValue, key, name)) return fault;
    // A null pointer with size 0 is accepted and stores an empty value, as StoredData then returns
    // before reading from it.
    if (data == nullptr && dataSize > 0) return kErrorNoAccess;
    const Lookup found = FindKey(key, kKeySetValue);
    if (found.error != kErrorSuccess) return found.error;
    std::wstring wideName = codec_.FromAnsi(name);
    // The limit counts characters after conversion, not bytes, so a name of multi-byte characters
    // may take more bytes than the limit.
    if (wideName.size() > kMaxValueNameLength) return kErrorInvalidParameter;
    found.node->SetValue(wideName, type, StoredData(type, data, dataSize));
    return kErrorSuccess;
}

ErrorCode MemoryRegistry::DeleteKey(KeyHandle key, const std::string& subkey) {
    if (ErrorCode fault = BeginKeyCall(RegistryOp::DeleteKey, key, subkey)) return fault;
    // The open key itself needs the delete right on its handle; a subkey is opened afresh
    // from the handle, asking for that right on the subkey.
    const Lookup found = FindKey(key, subkey.empty() ? kKeyDelete : 0);
    if (found.error != kErrorSuccess) return found.error;
    RegistryNode* node = found.node;
    // With a subkey, the handle only marks where the search starts, and the delete right is tested
    // on the key found. The read-only mark of that key decides, not that of its parent.
    if (!subkey.empty()) {
        if (ErrorCode error = Resolve(*found.node, subkey, node)) return error;
        if (DeniesAccess(*node, kKeyDelete)) return kErrorAccessDenied;
    }
    return RemoveNode(*node);
}

ErrorCode MemoryRegistry::DeleteOpenedKey(KeyHandle key) {
    if (ErrorCode fault = BeginKeyCall(RegistryOp::DeleteOpenedKey, key, {})) return fault;
    // Read-only is not asked again: it was tested when an existing key was opened with this right.
    // After the removal the handle stays in the table until CloseKey.
    const Lookup found = FindKey(key, kKeyDelete);
    if (found.error != kErrorSuccess) return found.error;
    return RemoveNode(*found.node);
}

ErrorCode MemoryRegistry::DeleteValue(KeyHandle key, const std::string& name) {
    if (ErrorCode fault = BeginKeyCall(RegistryOp::DeleteValue, key, name)) return fault;
    // Removing a value changes the key that holds it, so this takes the right to set values, not
    // the right to delete keys.
    const Lookup found = FindKey(key, kKeySetValue);
    if (found.error != kErrorSuccess) return found.error;
    return found.node->RemoveValue(codec_.FromAnsi(name)) ? kErrorSuccess : kErrorFileNotFound;
}

ErrorCode MemoryRegistry::OpenChildAsItself(KeyHandle parent, const std::wstring& name,
                                            std::uint32_t access, KeyHandle& key) {
    if (ErrorCode fault = BeginChildCall(RegistryOp::OpenChild, parent, name)) return fault;
    const Lookup found = FindKey(parent, 0);
    if (found.error != kErrorSuccess) return found.error;
    std::vector<std::wstring> names;
    if (ErrorCode error = SplitChildName(parent, name, names)) return error;
    RegistryNode* node = found.node;
    for (const std::wstring& part : names) {
        node = node->FindChild(part);
        if (node == nullptr) return kErrorFileNotFound;
    }
    if (DeniesAccess(*node, access)) return kErrorAccessDenied;
    key = AddHandle(*node, access);
    return kErrorSuccess;
}

// As Windows documents it, creating under a key needs the right to on the parent's handle.
ErrorCode MemoryRegistry::CreateChildAsItself(KeyHandle parent, const std::wstring& name,
                                              std::uint32_t options, std::uint32_t access,
                                              KeyHandle& key, std::uint32_t& disposition) {
    if (ErrorCode fault = BeginChildCall(RegistryOp::CreateChild, parent, name)) return fault;
    const Lookup found = FindKey(parent, kKeyCreateSubKey);
    if (found.error != kErrorSuccess) return found.error;
    std::vector<std::wstring> names;
    if (ErrorCode error = SplitChildName(parent, name, names)) return error;
    RegistryNode* node = nullptr;
    if (ErrorCode error = CreatePath(*found.node, names, options, access, node, disposition)) {
        return error;
    }
    key = AddHandle(*node, access);
    return kErrorSuccess;
}

ErrorCode MemoryRegistry::EnumKeyName(KeyHandle key, std::uint32_t index, std::wstring& name) {
    if (ErrorCode fault = BeginKeyCall(RegistryOp::EnumKeyName, key, {})) return fault;
    const Lookup found = FindKey(key, kKeyEnumerateSubKeys);
    if (found.error != kErrorSuccess) return found.error;
    const std::wstring* child = found.node->ChildWideNameAt(index);
    if (child == nullptr) return kErrorNoMoreItems;
    // The wide name is returned whole, with no buffer to outgrow and no '?' in place of a
    // character, so it can be passed on to OpenChildAsItself.
    name = *child;
    return kErrorSuccess;
}

// Prepares the tree directly: it is not counted as a call, the hook does not see it, and read-only
// keys on the way do not stop it. Only the last key of the path gets the mark. Handles opened
// earlier keep the access they were given.
void MemoryRegistry::SetReadOnly(RootKey root, const std::string& path, bool readOnly) {
    RegistryNode* node = FindRoot(root);
    std::vector<std::wstring> names;
    if (node == nullptr || SplitIntoKeyNames(codec_.FromAnsi(path), names) != kErrorSuccess) return;
    for (const std::wstring& name : names) {
        RegistryNode* child = node->FindChild(name);
        // A missing key is created and takes over its parent's volatility, which keeps
        // non-volatile keys from appearing under a volatile one.
        node =
            child != nullptr ? child : node->AddChild(name, codec_.ToAnsi(name), node->isVolatile);
    }
    node->readOnly = readOnly;
}

// An empty hook switches the faults off; calls are counted all the same.
void MemoryRegistry::SetFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }

std::uint64_t MemoryRegistry::CallCount() const { return callCount_; }

std::size_t MemoryRegistry::OpenHandleCount() const { return handles_.size(); }

bool MemoryRegistry::IsVolatile(RootKey root, const std::string& path) const {
    RegistryNode* base = FindRoot(root);
    RegistryNode* node = nullptr;
    // The order matters: the base is tested before it is used, and node is set only when Resolve
    // succeeds. An unknown root or a missing key gives false.
    return base != nullptr && Resolve(*base, path, node) == kErrorSuccess && node->isVolatile;
}

// Leaves the tree as a restart of Windows would. The classes root is visited twice, once by itself
// and once under the local machine; the later visit finds nothing left to drop.
void MemoryRegistry::DropVolatileKeys() {
    for (auto& [root, node] : roots_) DropVolatileChildren(*node);
}

ErrorCode MemoryRegistry::BeginCall(RegistryOp op, std::string path, std::string name) {
    // The hook gets the count as it stood before this call, so it can pick out one call in a
    // series and fail just that one.
    const std::uint64_t sequence = callCount_++;
    if (!faultHook_) return kErrorSuccess;
    return faultHook_(RegistryCall{op, std::move(path), std::move(name), sequence});
}

// The key's path is built only for a hook to see.
ErrorCode MemoryRegistry::BeginKeyCall(RegistryOp op, KeyHandle key, const std::string& name) {
    std::string path;
    if (faultHook_) {
        const auto found = handles_.find(key);
        // A handle to a deleted key gives an empty path, and so does a value that is neither a
        // handle nor a root.
        if (found != handles_.end()) path = PathOf(*found->second.node);
        if (const RegistryNode* root = FindRoot(static_cast<RootKey>(key))) path = PathOf(*root);
    }
    return BeginCall(op, std::move(path), name);
}

ErrorCode MemoryRegistry::BeginChildCall(RegistryOp op, KeyHandle parent,
                                         const std::wstring& name) {
    std::string path;
    if (faultHook_) {
        const auto found = handles_.find(parent);
        if (found != handles_.end()) path = PathOf(*found->second.node);
        if (const RegistryNode* root = FindRoot(static_cast<RootKey>(parent))) path = PathOf(*root);
        // The child's name becomes part of the path, so the hook's name field stays empty.
        // Characters outside the code page appear as '?' here, though the call itself works with
        // the wide name.
        path.append(1, '\\').append(codec_.ToAnsi(name));
    }
    return BeginCall(op, std::move(path), {});
}

// A child's name is counted whole; directly below a root's handle, which is no key of
// its own, a NUL would end it, so such a name is refused as on Windows.
ErrorCode MemoryRegistry::SplitChildName(KeyHandle parent, const std::wstring& name,
                                         std::vector<std::wstring>& names) const {
    const bool belowRoot = FindRoot(static_cast<RootKey>(parent)) != nullptr;
    if (belowRoot && name.find(L'\0') != std::wstring::npos) return kErrorInvalidParameter;
    return SplitIntoKeyNames(name, names, kMaxCountedKeyNameLength);
}

// Like the registry: the rights are checked before whether the key is still there. A
// root's handle has every right.
MemoryRegistry::Lookup MemoryRegistry::FindKey(KeyHandle key, std::uint32_t rights) {
    // Only values up to kHkeyRoot are tried as roots; one that matches no root is still looked up
    // among the handles.
    if (key <= kHkeyRoot) {
        if (RegistryNode* root = FindRoot(static_cast<RootKey>(key))) return {kErrorSuccess, root};
    }
    const auto found = handles_.find(key);
    if (found == handles_.end()) return {kErrorInvalidHandle, nullptr};
    // All the rights asked for must be present, not just one of them; asking for 0 passes with any
    // handle.
    if ((found->second.access & rights) != rights) return {kErrorAccessDenied, nullptr};
    if (found->second.node->deleted) return {kErrorKeyDeleted, nullptr};
    // The handle's shared pointer keeps the node alive, so the plain pointer holds for the length
    // of the call that asked.
    return {kErrorSuccess, found->second.node.get()};
}

RegistryNode* MemoryRegistry::FindRoot(RootKey root) const {
    const auto found = roots_.find(root);
    return found == roots_.end() ? nullptr : found->second.get();
}

ErrorCode MemoryRegistry::Resolve(RegistryNode& from, const std::string& subkey,
                                  RegistryNode*& node) const {
    std::vector<std::wstring> names;
    // The bytes become wide text before they are split, because in code page 932 the second byte
    // of a character can have the value of a backslash. Splitting the bytes would cut such a
    // character in two.
    if (ErrorCode error = SplitIntoKeyNames(codec_.FromAnsi(subkey), names)) return error;
    RegistryNode* current = &from;
    for (const std::wstring& name : names) {
        current = current->FindChild(name);
        if (current == nullptr) return kErrorFileNotFound;
    }
    // Assigned only once the whole path is found, so a failed search leaves the caller's pointer
    // as it was.
    node = current;
    return kErrorSuccess;
}

// Opens the deepest existing key on the path and creates the rest below it. As on
// Windows, no subkey can be created under a read-only key, nor a non-volatile one under
// a volatile key.
ErrorCode MemoryRegistry::CreatePath(RegistryNode& root, const std::vector<std::wstring>& names,
                                     std::uint32_t options, std::uint32_t access,
                                     RegistryNode*& node, std::uint32_t& disposition) {
    RegistryNode* current = &root;
    auto name = names.begin();
    // The iterator outlives the loop and marks the first missing name. For A\B\C with only A
    // present it stops at B, current is A, and B and C are created further down.
    for (; name != names.end(); ++name) {
        RegistryNode* child = current->FindChild(*name);
        if (child == nullptr) break;
        current = child;
    }
    const bool makeVolatile = (options & kRegOptionVolatile) != 0;
    if (name == names.end()) {
        // An existing key is tested like one being opened. The volatile option has no effect on
        // it: the key stays what it was.
        if (DeniesAccess(*current, access)) return kErrorAccessDenied;
        disposition = kRegOpenedExistingKey;
    } else {
        // Both tests come before the first AddChild, so a refusal leaves no half-built path
        // behind. They look at the deepest existing key alone.
        if (current->readOnly) return kErrorAccessDenied;
        if (current->isVolatile && !makeVolatile) return kErrorChildMustBeVolatile;
        // The keys in between get the same volatility as the last one, so the rule holds along the
        // new part of the path.
        for (; name != names.end(); ++name)
            current = current->AddChild(*name, codec_.ToAnsi(*name), makeVolatile);
        disposition = kRegCreatedNewKey;
    }
    node = current;
    return kErrorSuccess;
}

KeyHandle MemoryRegistry::AddHandle(RegistryNode& node, std::uint32_t access) {
    const KeyHandle key = nextHandle_;
    // Windows handles are multiples of 4 as well. The counter only moves on, so closing a handle
    // does not free its value for another key, and a stale handle is recognised.
    nextHandle_ += 4;
    // Sharing the node keeps it in memory after its key is deleted, so FindKey can still read its
    // deleted mark and answer kErrorKeyDeleted.
    handles_.emplace(key, OpenKey{node.shared_from_this(), access});
    return key;
}

std::string MemoryRegistry::CallPath(RootKey root, const std::string& subkey) const {
    const auto entry = std::find_if(kRootKeyNames.begin(), kRootKeyNames.end(),
                                    [&](const RootKeyName& named) { return named.root == root; });
    // An unknown root gives an empty path; the hook still runs, before the caller reports the
    // invalid handle.
    if (entry == kRootKeyNames.end()) return {};
    std::string path(entry->name);
    if (!subkey.empty()) path.append(1, '\\').append(subkey);
    return path;
}

std::string MemoryRegistry::PathOf(const RegistryNode& node) const {
    if (node.deleted) return {};
    std::vector<const std::wstring*> names;
    // The names are gathered from the key upwards and reversed below. A key opened through the
    // classes root is therefore shown under the local machine's Software\Classes, while CallPath
    // names it by the root that the caller used.
    for (const RegistryNode* up = &node; up != nullptr; up = up->parent) names.push_back(&up->name);
    std::wstring path;
    std::reverse(names.begin(), names.end());
    for (const std::wstring* name : names) {
        if (!path.empty()) path += L'\\';
        path += *name;
    }
    return codec_.ToAnsi(path);
}

// String data goes through the code page and back, as the A-calls store it as Unicode:
// bytes that form no character come back as the default character.
std::vector<std::uint8_t> MemoryRegistry::StoredData(std::uint32_t type, const std::uint8_t* data,
                                                     std::uint32_t dataSize) const {
    // Must come first: the pointer may be null when there are no bytes, and dataSize - 1 would
    // wrap around.
    if (dataSize == 0) return {};
    if (!IsStringType(type)) return {data, data + dataSize};
    // Like RegSetValueExA, look at the byte after a string that does not end in NUL: a NUL
    // there is stored too. The caller keeps that byte readable, as Windows requires.
    if (data[dataSize - 1] != 0 && data[dataSize] == 0) ++dataSize;
    const std::string ansi = codec_.ToAnsi(
        codec_.FromAnsi({reinterpret_cast<const char*>(data), static_cast<std::size_t>(dataSize)}));
    return {ansi.begin(), ansi.end()};
}

// What RegEnumValueA leaves in a buffer too small for the name: the whole characters that
// fit before the last byte, and a NUL in the last byte.
void MemoryRegistry::CopyTruncatedName(const std::wstring& name, char* buffer,
                                       std::uint32_t size) const {
    // Without this, size - 1 would wrap around to the largest number and the copy would run past
    // the buffer.
    if (size == 0) return;
    std::string prefix;
    for (const wchar_t c : name) {
        const std::string bytes = codec_.ToAnsi(std::wstring_view(&c, 1));
        // With a size of 4 and two characters of 2 bytes, the first fits into the 3 usable bytes,
        // but the second would make 4 and is left out whole.
        if (prefix.size() + bytes.size() > size - 1) break;
        prefix += bytes;
    }
    std::memcpy(buffer, prefix.data(), prefix.size());
    // Bytes between the copied part and this NUL keep what the buffer held: in that example, byte
    // 2 is not written.
    buffer[size - 1] = '\0';
}

}  // namespace tolvex
