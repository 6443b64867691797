#include "registry/key_path.h"

#include <array>

namespace tolvex {
namespace {

struct RootEntry {
    const wchar_t* name;
    RootKey root;
};

constexpr std::array<RootEntry, 7> kRootNames{{
    {L"HKEY_ROOT", kHkeyRoot},
    {L"HKEY_CLASSES_ROOT", kHkeyClassesRoot},
    {L"HKEY_CURRENT_USER", kHkeyCurrentUser},
    {L"HKEY_LOCAL_MACHINE", kHkeyLocalMachine},
    {L"HKEY_USERS", kHkeyUsers},
    {L"HKEY_CURRENT_CONFIG", kHkeyCurrentConfig},
    {L"HKEY_DYN_DATA", kHkeyDynData},
}};

}  // namespace

std::wstring RootName(RootKey root) {
    for (const RootEntry& entry : kRootNames) {
        if (entry.root == root) return entry.name;
    }
    return {};
}

RootKey RootFromName(const std::wstring& name) {
    for (const RootEntry& entry : kRootNames) {
        if (name == entry.name) return entry.root;
    }
    return kHkeyRoot;
}

void SplitKeyPath(const std::wstring& fullPath, RootKey& root, std::wstring& subkey) {
    const std::size_t backslash = fullPath.find(L'\\');
    root = RootFromName(fullPath.substr(0, backslash));
    if (root == kHkeyRoot) return;
    subkey = backslash == std::wstring::npos ? std::wstring() : fullPath.substr(backslash + 1);
}

std::wstring ParentKeyPath(const std::wstring& path) {
    const std::size_t backslash = path.rfind(L'\\');
    return backslash == std::wstring::npos ? std::wstring() : path.substr(0, backslash);
}

std::wstring KeyPathHead(const std::wstring& path) {
    const std::size_t backslash = path.rfind(L'\\');
    return backslash == std::wstring::npos ? std::wstring() : path.substr(0, backslash + 1);
}

}  // namespace tolvex
