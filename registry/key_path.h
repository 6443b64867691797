// Names of the registry's root keys and the parts of key paths. A full key path is a
// root key name, alone or followed by a backslash and a subkey path. Backslashes are
// sought among the characters of a text, never among its ANSI bytes.
#pragma once

#include <string>

#include "platform/types.h"

namespace tolvex {

// The name of a root key handle ("HKEY_CLASSES_ROOT", ..., "HKEY_ROOT" for -1), or the
// empty text for a handle that has no name.
std::wstring RootName(RootKey root);

// The handle of the root key with exactly this name (case-sensitive, no trimming), or
// -1 (HKEY_ROOT) for any other text.
RootKey RootFromName(const std::wstring& name);

// Splits a full key path at its first backslash: root becomes RootFromName of the part
// before it. When that is a platform key, subkey becomes the part after the backslash
// (empty when there is none); when it is -1, subkey keeps what it held.
void SplitKeyPath(const std::wstring& fullPath, RootKey& root, std::wstring& subkey);

// The text before the last backslash, or the empty text when there is no backslash.
std::wstring ParentKeyPath(const std::wstring& path);

// The text up to and including the last backslash, so that the head followed by the last
// key name gives the path again; the empty text when there is no backslash.
std::wstring KeyPathHead(const std::wstring& path);

}  // namespace tolvex
