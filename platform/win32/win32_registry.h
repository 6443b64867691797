// The registry interface over the real ANSI registry calls of advapi32, and ntdll's
// calls by counted name and deletion of an opened key.
#pragma once

#include "platform/registry.h"

namespace tolvex {

// Keeps no state and owns no handles. Calls that fail return the Windows error code rather than
// throw, and output arguments for keys are then untouched.
class Win32Registry final : public Registry {
public:
    ErrorCode OpenKeyEx(RootKey root, const std::string& subkey, std::uint32_t access,
                        KeyHandle& key) override;
    // Used with DeleteOpenedKey to remove a link without touching the key it points to.
    ErrorCode OpenKeyAsItself(RootKey root, const std::string& subkey, std::uint32_t access,
                              KeyHandle& key) override;
    // Opens the key if it already exists; the disposition tells which happened.
    ErrorCode CreateKeyEx(RootKey root, const std::string& subkey, const std::string& keyClass,
                          std::uint32_t options, std::uint32_t access, KeyHandle& key,
                          std::uint32_t& disposition) override;
    // Due once for each key that an open or create call returned.
    ErrorCode CloseKey(KeyHandle key) override;
    ErrorCode EnumKey(KeyHandle key, std::uint32_t index, char* name,
                      std::uint32_t nameSize) override;
    // Both pointers may be null when the type or size is not wanted.
    ErrorCode EnumValue(KeyHandle key, std::uint32_t index, char* name, std::uint32_t& nameLength,
                        std::uint32_t* type, std::uint32_t* dataSize) override;
    ErrorCode QueryValueEx(KeyHandle key, const std::string& name, std::uint32_t* type,
                           std::uint8_t* data, std::uint32_t* dataSize) override;
    ErrorCode SetValueEx(KeyHandle key, const std::string& name, std::uint32_t type,
                         const std::uint8_t* data, std::uint32_t dataSize) override;
    ErrorCode DeleteKey(KeyHandle key, const std::string& subkey) override;
    // Deletes the key behind the handle, whatever its name leads to; CloseKey is still due
    // afterwards.
    ErrorCode DeleteOpenedKey(KeyHandle key) override;
    ErrorCode DeleteValue(KeyHandle key, const std::string& name) override;
    ErrorCode OpenChildAsItself(KeyHandle parent, const std::wstring& name, std::uint32_t access,
                                KeyHandle& key) override;
    // The options are passed on with the open-link option added.
    ErrorCode CreateChildAsItself(KeyHandle parent, const std::wstring& name, std::uint32_t options,
                                  std::uint32_t access, KeyHandle& key,
                                  std::uint32_t& disposition) override;
    // Indexes are positions, not identities: deleting a subkey during a walk shifts those after
    // it.
    ErrorCode EnumKeyName(KeyHandle key, std::uint32_t index, std::wstring& name) override;
};

}  // namespace tolvex
