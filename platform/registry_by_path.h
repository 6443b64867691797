// The registry as the modules' operations reach it: keys by their paths from a root,
// names and value names as bytes in the ANSI code page, and the calls on an opened key's
// handle, which the walk one level at a time (registry_by_level.h) uses as well. Every
// call returns 0 on success and the platform's error code otherwise.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace tolvex {

// The nine ANSI registry calls, and two that reach a key as itself where it may be a
// registry link.
class PathRegistry {
public:
    // RegOpenKeyExA: opens root\subkey ("" opens the root itself).
    virtual ErrorCode OpenKeyEx(RootKey root, const std::string& subkey, std::uint32_t access,
                                KeyHandle& key) = 0;
    // RegOpenKeyExA with REG_OPTION_OPEN_LINK: opens root\subkey as the key itself. When
    // its last key is a registry link, the link is opened, not the key it names; the keys
    // before it on the path are followed as usual.
    virtual ErrorCode OpenKeyAsItself(RootKey root, const std::string& subkey, std::uint32_t access,
                                      KeyHandle& key) = 0;
    // RegCreateKeyExA: creates root\subkey and every missing key on its path, or opens it;
    // with REG_OPTION_OPEN_LINK in the options an existing link is opened as itself.
    virtual ErrorCode CreateKeyEx(RootKey root, const std::string& subkey,
                                  const std::string& keyClass, std::uint32_t options,
                                  std::uint32_t access, KeyHandle& key,
                                  std::uint32_t& disposition) = 0;
    virtual ErrorCode CloseKey(KeyHandle key) = 0;
    // RegEnumKeyA: the NUL-terminated name of the subkey at index, into name[0..nameSize).
    virtual ErrorCode EnumKey(KeyHandle key, std::uint32_t index, char* name,
                              std::uint32_t nameSize) = 0;
    // RegEnumValueA without data: nameLength holds the buffer size in characters on entry
    // and the name's length without its NUL on success. type and dataSize may be null.
    virtual ErrorCode EnumValue(KeyHandle key, std::uint32_t index, char* name,
                                std::uint32_t& nameLength, std::uint32_t* type,
                                std::uint32_t* dataSize) = 0;
    // RegQueryValueExA: data may be null to ask for type and size only; dataSize may be
    // null only when data is null.
    virtual ErrorCode QueryValueEx(KeyHandle key, const std::string& name, std::uint32_t* type,
                                   std::uint8_t* data, std::uint32_t* dataSize) = 0;
    // RegSetValueExA.
    virtual ErrorCode SetValueEx(KeyHandle key, const std::string& name, std::uint32_t type,
                                 const std::uint8_t* data, std::uint32_t dataSize) = 0;
    // RegDeleteKeyA: deletes key\subkey; the empty subkey deletes the opened key itself.
    virtual ErrorCode DeleteKey(KeyHandle key, const std::string& subkey) = 0;
    // NtDeleteKey: deletes the key that the handle names, a link as the link itself.
    // Fails for a key that has subkeys.
    virtual ErrorCode DeleteOpenedKey(KeyHandle key) = 0;
    // RegDeleteValueA.
    virtual ErrorCode DeleteValue(KeyHandle key, const std::string& name) = 0;

protected:
    ~PathRegistry() = default;
};

}  // namespace tolvex
