// An in-memory registry that behaves like the Windows registry as far as its calls show
// it, with hooks for tests: read-only keys, injected failures, call and handle counts,
// and the loss of volatile keys at a restart. HKEY_CLASSES_ROOT is the machine's
// HKEY_LOCAL_MACHINE\Software\Classes, as under Wine, without a user's branch. It follows
// no registry links: a key opened as itself is the key, and a key given a
// SymbolicLinkValue of type REG_LINK looks like a link to whoever asks for that value,
// but names no other key.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ansi_codec.h"
#include "platform/portable/memory_registry_names.h"
#include "platform/portable/memory_registry_node.h"
#include "platform/registry.h"

namespace tolvex {

// Error codes of the store beyond those of platform/types.h.
inline constexpr ErrorCode kErrorNoAccess = 998;              // data null with a size
inline constexpr ErrorCode kErrorChildMustBeVolatile = 1021;  // non-volatile under volatile

enum class RegistryOp {
    OpenKey,
    OpenKeyAsItself,
    CreateKey,
    CloseKey,
    EnumKey,
    EnumValue,
    QueryValue,
    SetValue,
    DeleteKey,
    DeleteOpenedKey,
    DeleteValue,
    OpenChild,
    CreateChild,
    EnumKeyName
};

// One call as the fault hook sees it.
struct RegistryCall {
    RegistryOp op;
    // The key the call works on, in ANSI: the root's name ("HKEY_CLASSES_ROOT", ...) and,
    // after a backslash, the subkey path. OpenKey, OpenKeyAsItself and CreateKey give the
    // subkey path as passed; calls on a handle give the key's names as stored, from
    // HKEY_LOCAL_MACHINE for a key of HKEY_CLASSES_ROOT; OpenChild and CreateChild give the
    // parent's path, a backslash and the name; an unknown handle or a deleted key gives "".
    std::string path;
    // The value name (QueryValue, SetValue, DeleteValue) or the subkey (DeleteKey).
    std::string name;
    std::uint64_t sequence;  // 0-based number of the call on this store
};

class MemoryRegistry final : public Registry {
public:
    // A hook result other than kErrorSuccess fails the call with that code.
    using FaultHook = std::function<ErrorCode(const RegistryCall&)>;

    explicit MemoryRegistry(const AnsiCodec& codec);

    ErrorCode OpenKeyEx(RootKey root, const std::string& subkey, std::uint32_t access,
                        KeyHandle& key) override;
    ErrorCode OpenKeyAsItself(RootKey root, const std::string& subkey, std::uint32_t access,
                              KeyHandle& key) override;
    ErrorCode CreateKeyEx(RootKey root, const std::string& subkey, const std::string& keyClass,
                          std::uint32_t options, std::uint32_t access, KeyHandle& key,
                          std::uint32_t& disposition) override;
    ErrorCode CloseKey(KeyHandle key) override;
    ErrorCode EnumKey(KeyHandle key, std::uint32_t index, char* name,
                      std::uint32_t nameSize) override;
    ErrorCode EnumValue(KeyHandle key, std::uint32_t index, char* name, std::uint32_t& nameLength,
                        std::uint32_t* type, std::uint32_t* dataSize) override;
    ErrorCode QueryValueEx(KeyHandle key, const std::string& name, std::uint32_t* type,
                           std::uint8_t* data, std::uint32_t* dataSize) override;
    ErrorCode SetValueEx(KeyHandle key, const std::string& name, std::uint32_t type,
                         const std::uint8_t* data, std::uint32_t dataSize) override;
    ErrorCode DeleteKey(KeyHandle key, const std::string& subkey) override;
    ErrorCode DeleteOpenedKey(KeyHandle key) override;
    ErrorCode DeleteValue(KeyHandle key, const std::string& name) override;
    ErrorCode OpenChildAsItself(KeyHandle parent, const std::wstring& name, std::uint32_t access,
                                KeyHandle& key) override;
    ErrorCode CreateChildAsItself(KeyHandle parent, const std::wstring& name, std::uint32_t options,
                                  std::uint32_t access, KeyHandle& key,
                                  std::uint32_t& disposition) override;
    ErrorCode EnumKeyName(KeyHandle key, std::uint32_t index, std::wstring& name) override;

    // Test hooks.

    // Makes root\path read-only (or writable again): opening or creating it asking for
    // more than KEY_READ fails with kErrorAccessDenied, it cannot be deleted, and no
    // subkey can be created under it. A missing key is created first (non-volatile,
    // unless under a volatile key). Handles already open keep their rights.
    void SetReadOnly(RootKey root, const std::string& path, bool readOnly = true);
    // Called before every call with what it is about to do; an empty function removes it.
    // A failing call changes nothing, except that a failing CloseKey of a valid handle
    // still closes it: the caller cannot use or close it again, and a handle whose close
    // reported an error is gone on Windows too.
    void SetFaultHook(FaultHook hook);
    // The number of calls made on this store, failed ones included.
    std::uint64_t CallCount() const;
    // The number of handles that the opening and creating calls gave and CloseKey has not
    // closed.
    std::size_t OpenHandleCount() const;
    // Whether root\path exists and was created with REG_OPTION_VOLATILE.
    bool IsVolatile(RootKey root, const std::string& path) const;
    // What a restart does: every volatile key goes, with everything under it; handles to
    // them then give kErrorKeyDeleted.
    void DropVolatileKeys();

private:
    struct OpenKey {
        std::shared_ptr<RegistryNode> node;
        std::uint32_t access;
    };
    struct Lookup {
        ErrorCode error;
        RegistryNode* node;
    };

    ErrorCode BeginCall(RegistryOp op, std::string path, std::string name);
    ErrorCode Open(RegistryOp op, RootKey root, const std::string& subkey, std::uint32_t access,
                   KeyHandle& key);
    ErrorCode BeginKeyCall(RegistryOp op, KeyHandle key, const std::string& name);
    Lookup FindKey(KeyHandle key, std::uint32_t rights);
    ErrorCode BeginChildCall(RegistryOp op, KeyHandle parent, const std::wstring& name);
    ErrorCode SplitChildName(KeyHandle parent, const std::wstring& name,
                             std::vector<std::wstring>& names) const;
    RegistryNode* FindRoot(RootKey root) const;
    ErrorCode Resolve(RegistryNode& from, const std::string& subkey, RegistryNode*& node) const;
    ErrorCode CreatePath(RegistryNode& root, const std::vector<std::wstring>& names,
                         std::uint32_t options, std::uint32_t access, RegistryNode*& node,
                         std::uint32_t& disposition);
    KeyHandle AddHandle(RegistryNode& node, std::uint32_t access);
    std::string CallPath(RootKey root, const std::string& subkey) const;
    std::string PathOf(const RegistryNode& node) const;
    std::vector<std::uint8_t> StoredData(std::uint32_t type, const std::uint8_t* data,
                                         std::uint32_t dataSize) const;
    void CopyTruncatedName(const std::wstring& name, char* buffer, std::uint32_t size) const;

    const AnsiCodec& codec_;
    std::map<RootKey, std::shared_ptr<RegistryNode>> roots_;
    std::unordered_map<KeyHandle, OpenKey> handles_;
    KeyHandle nextHandle_ = 0x100;
    FaultHook faultHook_;
    std::uint64_t callCount_ = 0;
};

}  // namespace tolvex
