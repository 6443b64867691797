/*
 * Translates between root key handles and their names, and cuts key paths at backslashes. The
 * lookups in both directions walk the same table, kRootKeyNames, so a root added there is known to
 * both. SplitKeyPath cuts at the first backslash, while the parent and head functions cut at the
 * last.
 */
#include "registry/key_path.h"

#include "platform/root_key_names.h"

namespace tolvex {
namespace {

// The module's own name for "no root" (-1), beside the names of the root keys.
constexpr wchar_t kNoRootName[] = L"HKEY_ROOT";

// Widens character by character, which is right only for ASCII text.
std::wstring Widened(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace

std::wstring RootName(RootKey root) {
    if (root == kHkeyRoot) return kNoRootName;
    for (const RootKeyName& entry : kRootKeyNames) {
        if (entry.root == root) return Widened(entry.name);
    }
    return {};
}

RootKey RootFromName(const std::wstring& name) {
    for (const RootKeyName& entry : kRootKeyNames) {
        if (name == Widened(entry.name)) return entry.root;
    }
    return kHkeyRoot;
}

void SplitKeyPath(const std::wstring& fullPath, RootKey& root, std::wstring& subkey) {
    const std::size_t backslash = fullPath.find(L'\\');
    // Without a backslash the search gives npos, and substr then takes the whole text, so a root
    // name alone is still recognised.
    root = RootFromName(fullPath.substr(0, backslash));
    if (root == kHkeyRoot) return;
    // "HKEY_CLASSES_ROOT\a\b" gives the subkey "a\b": later backslashes stay in it.
    subkey = backslash == std::wstring::npos ? std::wstring() : fullPath.substr(backslash + 1);
}

std::wstring ParentKeyPath(const std::wstring& path) {
    const std::size_t backslash = path.rfind(L'\\');
    return backslash == std::wstring::npos ? std::wstring() : path.substr(0, backslash);
}

std::wstring KeyPathHead(const std::wstring& path) {
    const std::size_t backslash = path.rfind(L'\\');
    // The + 1 keeps the backslash: "a\b" gives "a\", where ParentKeyPath gives "a".
    return backslash == std::wstring::npos ? std::wstring() : path.substr(0, backslash + 1);
}

}  // namespace tolvex
