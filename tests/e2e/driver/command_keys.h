// The registry keys of the five menu commands under HKEY_CLASSES_ROOT, as the tests set
// them up and read them back.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvex::e2e {

enum class Target { Files, Folders };

// "*\shell\TolvexN" or "Folder\shell\TolvexN".
std::wstring CommandKey(Target target, int command);

// Creates the key with the default value, and its "command" subkey.
void RegisterCommand(Target target, int command, const std::wstring& caption,
                     const std::wstring& commandLine);
bool KeyExists(const std::wstring& path);
// The default value of the key as text; no value when the key or the value is missing.
std::optional<std::wstring> DefaultValue(const std::wstring& path);
// Removes the keys of all five commands for both targets, links at them as the links, and
// those of the current user's own menu.
void RemoveAllCommandKeys();

// The Classes key of all users (HKEY_CLASSES_ROOT, which is the machine's under Wine) or of
// the current user (HKEY_CURRENT_USER\Software\Classes).
enum class Branch { Machine, User };

// Everything a key holds at the ten places and their "command" subkeys: how many subkeys
// and values there are, and the default value's type and bytes, whole at any size, or "no
// default value"; "absent" for a missing key. Throws when the registry cannot be read.
std::vector<std::wstring> CommandKeyRecords(Branch branch = Branch::Machine);

}  // namespace tolvex::e2e
