// Probing, listing and deleting registry keys. Every operation opens its key from the
// root, with full access (KeyReadable: for reading), and closes it before it returns.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"

namespace tolvex {

// True when root\path can be opened with full access; a key the user may only read
// counts as absent.
bool KeyExists(const Services& services, RootKey root, const std::wstring& path);

// True when root\path can be opened for reading: whether the key is there at all,
// whatever the user may do with it.
bool KeyReadable(const Services& services, RootKey root, const std::wstring& path);

// Deletes the key itself; true only when the open, the deletion and the close succeed.
// Fails for a key that still has subkeys.
bool DeleteKey(const Services& services, RootKey root, const std::wstring& path);

// The names of the key's direct subkeys in the registry's order, each but the last
// followed by a NUL. Returns the number of names minus one: -1 for no subkeys or a key
// that cannot be opened. Yields to the toolkit after every 50th name.
std::int32_t JoinSubkeys(const Services& services, RootKey root, const std::wstring& path,
                         std::wstring& subkeys);

// Deletes the key and everything under it, children before their parent. Failures are
// passed over; the result is always true.
bool DeleteKeyTree(const Services& services, RootKey root, const std::wstring& path);

// The text before the first NUL, or the whole text when it holds none.
std::wstring RegCutAtNull(const std::wstring& text);

}  // namespace tolvex
