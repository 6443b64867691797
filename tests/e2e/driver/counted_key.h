// Keys whose names hold a NUL, as a hostile user makes them with the native calls: the
// registry functions read such a name only up to its NUL.
#pragma once

#include <string>
#include <vector>

namespace tolvex::e2e {

// Creates the subkey `name`, counted whole, below HKEY_CLASSES_ROOT\parent, volatile as
// the tests' command keys are. Throws when it cannot.
void CreateCountedKey(const std::wstring& parent, const std::wstring& name);
// Removes that subkey, which must have no subkeys, if it is there.
void RemoveCountedKey(const std::wstring& parent, const std::wstring& name);
// The whole names of the subkeys of HKEY_CLASSES_ROOT\path; none when it cannot be read.
std::vector<std::wstring> CountedSubkeys(const std::wstring& path);

}  // namespace tolvex::e2e
