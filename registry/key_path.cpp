#include "registry/key_path.h"

#include <array>

namespace tolvex {
namespace {

struct RootEntry {
    const wchar_t* name;
    RootKey root;
};

constexpr std::array<RootEntry, 7> kRootNames{{
    {L"HKEY_ROOT", HKEY_ROOT},
    {L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    {L"HKEY_USERS", HKEY_USERS},
    {L"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
    {L"HKEY_DYN_DATA", HKEY_DYN_DATA},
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
    return HKEY_ROOT;
}

void SplitKeyPath(const std::wstring& fullPath, RootKey& root, std::wstring& subkey) {
    const std::size_t backslash = fullPath.find(L'\\');
    root = RootFromName(fullPath.substr(0, backslash));
    if (root == HKEY_ROOT) return;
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
