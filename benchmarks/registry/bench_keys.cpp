#include "benchmarks/registry/bench_keys.h"

#include <cstdio>

#include <windows.h>

namespace tolvex::bench {
namespace {

// Registry names here are bytes in the ANSI code page, as the A-calls take them.
HKEY CreateVolatile(HKEY parent, const char* name) {
    HKEY key = nullptr;
    // An existing key is opened and also counts as success, so the builders' totals can include
    // keys that were there before.
    if (RegCreateKeyExA(parent, name, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}

// Names that sort in the order they are made, so that each key is added at the end of
// its parent's list.
std::int64_t BuildChildren(HKEY parent, const std::vector<int>& fanOut, std::size_t level) {
    // The recursion ends below the last level; an empty fanOut therefore makes the top key alone
    // and gives 0.
    if (level == fanOut.size()) return 0;
    std::int64_t made = 0;
    char name[16];
    for (int i = 0; i < fanOut[level]; ++i) {
        std::snprintf(name, sizeof name, "k%06d", i);
        HKEY child = CreateVolatile(parent, name);
        // A child that fails is left out with its whole subtree, which makes the total fall short.
        if (!child) continue;
        // One for the child plus all below it. For {16, 24, 25} a second-level key gives 1 + 25 =
        // 26, a first-level key 1 + 24 * 26 = 625, and the tree 16 * 625 = 10,000.
        made += 1 + BuildChildren(child, fanOut, level + 1);
        RegCloseKey(child);
    }
    return made;
}

}  // namespace

std::int64_t BuildTree(const std::string& path, const std::vector<int>& fanOut) {
    HKEY top = CreateVolatile(HKEY_CURRENT_USER, path.c_str());
    // Zero is also the result for an empty fanOut, so a caller that passes one needs KeyExists to
    // tell the two apart.
    if (!top) return 0;
    const std::int64_t made = BuildChildren(top, fanOut, 0);
    RegCloseKey(top);
    return made;
}

bool KeyExists(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

bool DeleteTree(const std::string& path) {
    return RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str()) == ERROR_SUCCESS;
}

bool DeleteTreeWide(const std::wstring& path) {
    return RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str()) == ERROR_SUCCESS;
}

std::int64_t EnumerateSubkeys(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) {
        return 0;
    }
    char name[80];
    // The index grows only after a success, so at the first failure it equals the number of
    // subkeys seen.
    DWORD index = 0;
    while (RegEnumKeyA(key, index, name, sizeof name) == ERROR_SUCCESS) ++index;
    RegCloseKey(key);
    return index;
}

std::int64_t BuildValues(const std::string& path, std::int64_t count) {
    HKEY key = CreateVolatile(HKEY_CURRENT_USER, path.c_str());
    if (!key) return 0;
    // The size passed for text includes the terminating null, 10 bytes in all. The four bytes
    // below serve both as a REG_DWORD and as binary data.
    const BYTE text[] = "some text";
    const BYTE bytes[] = {0x01, 0xab, 0xff, 0x10};
    const DWORD types[] = {REG_SZ, REG_DWORD, REG_BINARY};
    std::int64_t made = 0;
    char name[16];
    for (std::int64_t i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "v%06lld", static_cast<long long>(i));
        const DWORD type = types[i % 3];
        if (RegSetValueExA(key, name, 0, type, type == REG_SZ ? text : bytes,
                           type == REG_SZ ? sizeof text : sizeof bytes) == ERROR_SUCCESS) {
            ++made;
        }
    }
    RegCloseKey(key);
    return made;
}

std::int64_t ReadValuesWithData(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) {
        return 0;
    }
    char name[80];
    BYTE data[256];
    DWORD index = 0;
    for (;; ++index) {
        // RegEnumValueA overwrites the length with that of the name it found, so the full buffer
        // size is set again for each value.
        DWORD nameLength = sizeof name;
        DWORD type = 0;
        if (RegEnumValueA(key, index, name, &nameLength, nullptr, &type, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        // Also overwritten by the call. The buffer easily holds what BuildValues writes; larger
        // data would fail the query and end the count early.
        DWORD size = sizeof data;
        if (RegQueryValueExA(key, name, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
    }
    RegCloseKey(key);
    return index;
}

}  // namespace tolvex::bench
