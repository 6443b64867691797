// The whole registry as regedit exports it, read back as keys and their values, and the
// keys in which two such exports differ.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tolvex::e2e {

// Value name ("@" for the default value) -> the value's data as the export writes it.
using ExportedValues = std::map<std::wstring, std::wstring>;
// Full key path ("HKEY_LOCAL_MACHINE\...") -> the key's values.
using RegistryExport = std::map<std::wstring, ExportedValues>;

// Runs "regedit /E" of the whole registry into a temporary file and reads it back.
RegistryExport ExportWholeRegistry();
// Reads the text of a registry file (version 5 format, without the byte-order mark).
RegistryExport ParseRegistryExport(const std::wstring& text);
// The keys that only one export holds or whose values differ, in path order.
std::vector<std::wstring> ChangedKeys(const RegistryExport& before, const RegistryExport& after);

}  // namespace tolvex::e2e
