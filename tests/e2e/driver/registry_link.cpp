#include "tests/e2e/driver/registry_link.h"

#include <stdexcept>
#include <vector>

#include "platform/win32/scoped_win32.h"
#include "platform/win32/system_function.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

inline void CloseRegistryKey(HKEY key) { RegCloseKey(key); }
using ScopedRegistryKey = ScopedResource<HKEY, CloseRegistryKey>;

// The root and the path below it of a path in a branch's Classes key.
struct BranchPath {
    HKEY root;
    std::wstring path;
};

BranchPath InBranch(const std::wstring& path, Branch branch) {
    if (branch == Branch::Machine) return {HKEY_CLASSES_ROOT, path};
    // The empty path is the Classes key itself.
    const std::wstring classes = L"Software\\Classes";
    return {HKEY_CURRENT_USER, path.empty() ? classes : classes + L"\\" + path};
}

ScopedRegistryKey OpenAsItself(const std::wstring& path, REGSAM access,
                               Branch branch = Branch::Machine) {
    HKEY key = nullptr;
    const BranchPath place = InBranch(path, branch);
    if (RegOpenKeyExW(place.root, place.path.c_str(), REG_OPTION_OPEN_LINK, access, &key) !=
        ERROR_SUCCESS) {
        return ScopedRegistryKey();
    }
    return ScopedRegistryKey(key);
}

bool IsLinkKey(HKEY key) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    return RegQueryValueExW(key, L"SymbolicLinkValue", nullptr, &type, nullptr, &size) ==
               ERROR_SUCCESS &&
           type == REG_LINK;
}

void SetDacl(const std::wstring& path, PACL dacl) {
    HKEY key = nullptr;
    // The owner may always change the DACL, even one that denies everything.
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, WRITE_DAC, &key) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot open a key to change its DACL");
    }
    SECURITY_DESCRIPTOR descriptor;
    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    // Present with a null pointer means a DACL that grants everyone full access; present with an
    // empty list grants nothing. Only the DACL is sent on, so owner and group stay.
    SetSecurityDescriptorDacl(&descriptor, TRUE, dacl, FALSE);
    const LONG result = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) throw std::runtime_error("cannot change a key's DACL");
}

void AppendContents(HKEY key, const std::wstring& indent, std::wstring& text) {
    wchar_t name[256];
    std::vector<BYTE> data(4096);
    for (DWORD index = 0;; ++index) {
        // The call overwrites the lengths with what it used, so they are set again for each entry.
        DWORD nameLength = 256;
        DWORD type = 0;
        auto size = static_cast<DWORD>(data.size());
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data.data(), &size) !=
            ERROR_SUCCESS) {
            break;
        }
        // Data is shown as UTF-16 units whatever its type: a REG_SZ of "ab" has 6 bytes and gives
        // 3 units, its NUL included, and a REG_DWORD gives 2.
        text += indent + L"value " + name + L" type " + std::to_wstring(type) + L" = " +
                std::wstring(reinterpret_cast<const wchar_t*>(data.data()), size / 2) + L"\n";
    }
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = 256;
        if (RegEnumKeyExW(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        text += indent + L"key " + name + L"\n";
        HKEY child = nullptr;
        // Opening a child as itself keeps the walk from leaving through a link, which could
        // otherwise lead it in a circle.
        if (RegOpenKeyExW(key, name, REG_OPTION_OPEN_LINK, KEY_READ, &child) == ERROR_SUCCESS) {
            AppendContents(child, indent + L"  ", text);
            RegCloseKey(child);
        }
    }
}

// The size counts bytes with the ending NUL: "ab" is stored as (2 + 1) * 2 = 6. A null name sets
// the default value.
void SetText(HKEY key, const wchar_t* name, const std::wstring& text) {
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

// Where a key of Wine's own is kept meanwhile: under the current user, beside the victim.
std::wstring BackupPath(const std::wstring& path) {
    std::wstring name = path;
    for (wchar_t& c : name) {
        // A backslash would nest the backup in further keys; *\shell becomes __shell, one key
        // name.
        if (c == L'\\' || c == L'*') c = L'_';
    }
    return L"Software\\TolvexSaved\\" + name;
}

}  // namespace

void PlantLink(const std::wstring& path, const std::wstring& target, Branch branch) {
    HKEY link = nullptr;
    const BranchPath place = InBranch(path, branch);
    if (RegCreateKeyExW(place.root, place.path.c_str(), 0, nullptr,
                        REG_OPTION_CREATE_LINK | REG_OPTION_VOLATILE,
                        KEY_ALL_ACCESS | KEY_CREATE_LINK, nullptr, &link,
                        nullptr) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot create a link key");
    }
    const ScopedRegistryKey holder(link);
    // The link's target goes without its terminating NUL.
    if (RegSetValueExW(link, L"SymbolicLinkValue", 0, REG_LINK,
                       reinterpret_cast<const BYTE*>(target.c_str()),
                       static_cast<DWORD>(target.size() * sizeof(wchar_t))) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot set a link's target");
    }
}

bool IsLink(const std::wstring& path) {
    const ScopedRegistryKey key = OpenAsItself(path, KEY_READ);
    return key && IsLinkKey(key.Get());
}

void RemoveLink(const std::wstring& path, Branch branch) {
    using NtDeleteKey = LONG(WINAPI*)(HANDLE);
    static const auto deleteKey = LoadSystemFunction<NtDeleteKey>(L"ntdll.dll", "NtDeleteKey");
    const ScopedRegistryKey key = OpenAsItself(path, KEY_ALL_ACCESS, branch);
    if (key && IsLinkKey(key.Get())) deleteKey(key.Get());
}

void DenyEveryone(const std::wstring& path) {
    ACL empty;
    InitializeAcl(&empty, sizeof empty, ACL_REVISION);
    SetDacl(path, &empty);
}

void AllowEveryoneToRead(const std::wstring& path) {
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
    // 256 bytes are ample: an 8-byte header and two entries of 20 bytes each, 8 of them fixed and
    // 12 for a SID with one subauthority, make 48.
    std::vector<BYTE> buffer(256);
    auto* acl = reinterpret_cast<PACL>(buffer.data());
    InitializeAcl(acl, static_cast<DWORD>(buffer.size()), ACL_REVISION);
    // Wine grants what no entry allows to the user who owns the key; an entry that
    // denies it holds.
    AddAccessDeniedAce(acl, ACL_REVISION, DELETE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY, everyone);
    AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ, everyone);
    SetDacl(path, acl);
    FreeSid(everyone);
}

void AllowEveryone(const std::wstring& path) { SetDacl(path, nullptr); }

std::wstring ContentsOf(const std::wstring& path) {
    const ScopedRegistryKey key = OpenAsItself(path, KEY_READ);
    if (!key) return L"<no key>";
    std::wstring text;
    AppendContents(key.Get(), L"", text);
    return text;
}

SavedClassesKey::SavedClassesKey(std::wstring path) : path_(std::move(path)) {
    HKEY key = nullptr;
    existed_ = RegOpenKeyExW(HKEY_CLASSES_ROOT, path_.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS;
    if (!existed_) return;
    HKEY backup = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, BackupPath(path_).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                    nullptr, &backup, nullptr);
    const LONG copied = RegCopyTreeW(key, nullptr, backup);
    RegCloseKey(backup);
    RegCloseKey(key);
    // Checked before anything is deleted: after a failed copy the original key is still whole, and
    // no destructor runs for an object whose constructor throws.
    if (copied != ERROR_SUCCESS) throw std::runtime_error("cannot save a key of Wine's own");
    RegDeleteTreeW(HKEY_CLASSES_ROOT, path_.c_str());
    RegDeleteKeyW(HKEY_CLASSES_ROOT, path_.c_str());
}

SavedClassesKey::~SavedClassesKey() {
    // The link goes first, or RegCreateKeyExW below would follow it and the copy would land in its
    // target.
    RemoveLink(path_);
    if (!existed_) return;
    HKEY key = nullptr;
    HKEY backup = nullptr;
    RegCreateKeyExW(HKEY_CLASSES_ROOT, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                    nullptr);
    RegOpenKeyExW(HKEY_CURRENT_USER, BackupPath(path_).c_str(), 0, KEY_READ, &backup);
    RegCopyTreeW(backup, nullptr, key);
    RegCloseKey(backup);
    RegCloseKey(key);
    RegDeleteTreeW(HKEY_CURRENT_USER, BackupPath(path_).c_str());
}

void CreateVictim() {
    HKEY victim = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, kVictimKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &victim,
                    nullptr);
    const ScopedRegistryKey victimHolder(victim);
    SetText(victim, nullptr, L"the victim's own default");
    SetText(victim, L"Setting", L"the victim's own value");
    HKEY child = nullptr;
    RegCreateKeyExW(victim, L"Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr);
    const ScopedRegistryKey childHolder(child);
    SetText(child, L"Inner", L"the victim's own subkey value");
}

void RemoveVictim() { RegDeleteTreeW(HKEY_CURRENT_USER, kVictimKey); }

// A victim that cannot be opened gives a marker text, which differs from the listing of a victim
// with its values.
std::wstring VictimContents() {
    HKEY victim = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kVictimKey, 0, KEY_READ, &victim) != ERROR_SUCCESS) {
        return L"<no victim>";
    }
    const ScopedRegistryKey holder(victim);
    std::wstring text;
    AppendContents(victim, L"", text);
    return text;
}

}  // namespace tolvex::e2e
