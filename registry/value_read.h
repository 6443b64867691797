// Reading, testing, deleting and copying single registry values. Every operation opens
// root\path with full access and closes it before it returns; failures show only in the
// results. The value name "" is the key's default value.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"
#include "registry/value_data.h"

namespace tolvex {

// The value's data whole, as the ANSI registry calls give it (text in the ANSI code page
// with its terminating zero bytes); type becomes the value's type. A value without data
// gives no value with its real type; a key or value that cannot be read gives no value
// and type -1.
ByteArray ReadValue(const Services& services, RootKey root, const std::wstring& path,
                    const std::wstring& valueName, std::int32_t& type);

// True when the value can be queried, whatever the size of its data.
bool ValueExists(const Services& services, RootKey root, const std::wstring& path,
                 const std::wstring& valueName);

// Deletes the value; true only when the deletion and the closing of the key succeeded.
bool DeleteValue(const Services& services, RootKey root, const std::wstring& path,
                 const std::wstring& valueName);

// Reads the source value and, when it could be read, writes its data and type to the
// target value with WriteValue, creating the target key as needed. Returns the type that
// was read, whether the write succeeded or not; -1 when the source cannot be read, and
// then nothing is written.
std::int32_t CopyValue(const Services& services, RootKey root, const std::wstring& sourcePath,
                       const std::wstring& sourceName, const std::wstring& targetPath,
                       const std::wstring& targetName);

}  // namespace tolvex
