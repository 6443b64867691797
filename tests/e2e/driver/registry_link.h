// Registry links and locked keys under HKEY_CLASSES_ROOT, as a hostile user plants them,
// and a victim key of the current user for a link to name.
#pragma once

#include <string>

#include "tests/e2e/driver/command_keys.h"

namespace tolvex::e2e {

// Makes HKEY_CLASSES_ROOT\path a registry link to the key at the absolute target path;
// every key before it on the path must exist or is created. Throws when it cannot.
// The same below the current user's own Classes key for Branch::User.
void PlantLink(const std::wstring& path, const std::wstring& target,
               Branch branch = Branch::Machine);
// Whether HKEY_CLASSES_ROOT\path, opened as itself, is a registry link.
bool IsLink(const std::wstring& path);
// Removes a link at HKEY_CLASSES_ROOT\path as the link itself; anything else is left.
void RemoveLink(const std::wstring& path, Branch branch = Branch::Machine);

// Gives HKEY_CLASSES_ROOT\path a DACL that denies everyone everything, one that lets
// everyone only read it, or an open one again.
void DenyEveryone(const std::wstring& path);
void AllowEveryoneToRead(const std::wstring& path);
void AllowEveryone(const std::wstring& path);

// The values and subkeys of HKEY_CLASSES_ROOT\path, recursively, as text: names, types
// and data, links opened as themselves; "<no key>" when it cannot be read.
std::wstring ContentsOf(const std::wstring& path);

// A copy of a key of Wine's own under HKEY_CLASSES_ROOT, taken away for a test that puts
// a link in its place, and put back with everything it held when the copy goes.
class SavedClassesKey {
public:
    explicit SavedClassesKey(std::wstring path);
    ~SavedClassesKey();
    SavedClassesKey(const SavedClassesKey&) = delete;
    SavedClassesKey& operator=(const SavedClassesKey&) = delete;

private:
    std::wstring path_;
    bool existed_ = false;
};

// The victim: HKEY_CURRENT_USER\<kVictimKey> with a value and a subkey with a value.
inline constexpr wchar_t kVictimKey[] = L"Software\\TolvexVictim";
void CreateVictim();
void RemoveVictim();
// The victim's values and subkeys, recursively, as text: names, types and data.
std::wstring VictimContents();

}  // namespace tolvex::e2e
