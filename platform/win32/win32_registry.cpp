// The ANSI registry calls, one to one; the UTF-16 calls that work one level below an
// opened key by counted names, through ntdll's NtOpenKeyEx and NtCreateKey; and
// NtDeleteKey for a key opened as itself.
#include "platform/win32/win32_registry.h"

#include <cstddef>

#include "platform/win32/system_function.h"
#include "platform/win32/win32_constants.h"

#include <windows.h>

namespace tolvex {
namespace {

// A root key's handle stands for the predefined key, which Windows sign-extends.
HKEY Handle(KeyHandle key) {
    // Root keys come as 32-bit values: HKEY_LOCAL_MACHINE is 0x80000002, but a 64-bit process must
    // pass 0xFFFFFFFF80000002. A plain cast would leave the upper half zero and name no key.
    if (key >= kHkeyClassesRoot && key <= kHkeyDynData) {
        return RootKeyHandle(static_cast<RootKey>(key));
    }
    // Any other value is taken as a handle that FromHandle turned into a number, and goes back
    // unchanged.
    return reinterpret_cast<HKEY>(key);
}

// The way back from Handle for keys opened here; it takes no ownership, so the key stays open
// until CloseKey.
KeyHandle FromHandle(HKEY key) { return reinterpret_cast<KeyHandle>(key); }

// DWORD and std::uint32_t are both 32-bit unsigned, but not the same type everywhere.
static_assert(sizeof(DWORD) == sizeof(std::uint32_t));
// A null pointer stays null, so a caller of EnumValue or QueryValueEx can leave out the type or
// the size.
DWORD* AsDword(std::uint32_t* value) { return reinterpret_cast<DWORD*>(value); }

// Shared by OpenKeyEx and OpenKeyAsItself, which differ only in the options. The key is written on
// success alone, so a failed open leaves the caller's value as it was.
ErrorCode OpenKey(RootKey root, const std::string& subkey, DWORD options, std::uint32_t access,
                  KeyHandle& key) {
    HKEY opened = nullptr;
    const LONG result =
        RegOpenKeyExA(RootKeyHandle(root), subkey.c_str(), options, access, &opened);
    if (result == ERROR_SUCCESS) key = FromHandle(opened);
    return result;
}

// The registry functions delete keys by name, which follows a link to the key it names;
// only the native call deletes the key that a handle names.
using NtDeleteKeyFunction = LONG(WINAPI*)(HANDLE key);
using StatusToErrorFunction = ULONG(WINAPI*)(LONG status);
constexpr LONG kStatusSuccess = 0;

// The native calls take a name with its length, so a name that holds a NUL is opened or
// made whole; the registry functions would read it up to the NUL.
struct CountedName {
    USHORT length;
    USHORT maximumLength;
    PWSTR buffer;
};
struct ObjectAttributes {
    ULONG length;
    HANDLE rootDirectory;
    CountedName* objectName;
    ULONG attributes;
    PVOID securityDescriptor;
    PVOID securityQualityOfService;
};
constexpr ULONG kObjCaseInsensitive = 0x40;
constexpr ULONG kObjOpenLink = 0x100;
using NtOpenKeyExFunction = LONG(WINAPI*)(PHANDLE key, ACCESS_MASK access,
                                          ObjectAttributes* attributes, ULONG options);
using NtCreateKeyFunction = LONG(WINAPI*)(PHANDLE key, ACCESS_MASK access,
                                          ObjectAttributes* attributes, ULONG index,
                                          CountedName* keyClass, ULONG options, PULONG disposition);

// The error code of the registry functions for a status of the native calls.
ErrorCode ErrorOfStatus(LONG status) {
    if (status == kStatusSuccess) return ERROR_SUCCESS;
    static const auto toError =
        LoadSystemFunction<StatusToErrorFunction>(L"ntdll.dll", "RtlNtStatusToDosError");
    if (toError == nullptr) return ERROR_INVALID_FUNCTION;
    return static_cast<ErrorCode>(toError(status));
}

// A root's predefined handle is no key of the kernel, which the native calls could name
// children relative to; below a root the registry functions open the program's own names.
bool IsRoot(KeyHandle key) { return key >= kHkeyClassesRoot && key <= kHkeyDynData; }

// The key `name` directly below a root, through the registry functions; a NUL in it
// would end the name there, so such a name is refused.
ErrorCode OpenRootChild(KeyHandle root, const std::wstring& name, std::uint32_t access,
                        KeyHandle& key) {
    if (name.find(L'\0') != std::wstring::npos) return ERROR_INVALID_PARAMETER;
    HKEY opened = nullptr;
    const LONG result =
        RegOpenKeyExW(Handle(root), name.c_str(), REG_OPTION_OPEN_LINK, access, &opened);
    if (result == ERROR_SUCCESS) key = FromHandle(opened);
    return result;
}

ErrorCode CreateRootChild(KeyHandle root, const std::wstring& name, std::uint32_t options,
                          std::uint32_t access, KeyHandle& key, std::uint32_t& disposition) {
    if (name.find(L'\0') != std::wstring::npos) return ERROR_INVALID_PARAMETER;
    HKEY created = nullptr;
    DWORD createdDisposition = 0;
    const LONG result =
        RegCreateKeyExW(Handle(root), name.c_str(), 0, nullptr, options | REG_OPTION_OPEN_LINK,
                        access, nullptr, &created, &createdDisposition);
    if (result == ERROR_SUCCESS) {
        key = FromHandle(created);
        disposition = createdDisposition;
    }
    return result;
}

// The child `name` of the parent, whole, as itself: a link is opened as the link.
struct ChildName {
    ChildName(HANDLE parent, const std::wstring& name)
        : counted{static_cast<USHORT>(name.size() * sizeof(wchar_t)),
                  static_cast<USHORT>(name.size() * sizeof(wchar_t)),
                  const_cast<PWSTR>(name.data())},
          attributes{sizeof(ObjectAttributes),           parent,  &counted,
                     kObjCaseInsensitive | kObjOpenLink, nullptr, nullptr} {}

    CountedName counted;
    ObjectAttributes attributes;
};

// The longest name a counted string holds, in characters.
constexpr std::size_t kMaxCountedName = 0xFFFE / sizeof(wchar_t);

}  // namespace

ErrorCode Win32Registry::OpenKeyEx(RootKey root, const std::string& subkey, std::uint32_t access,
                                   KeyHandle& key) {
    // Without REG_OPTION_OPEN_LINK, a link at the subkey is followed and the key is the one it
    // points to.
    return OpenKey(root, subkey, 0, access, key);
}

ErrorCode Win32Registry::OpenKeyAsItself(RootKey root, const std::string& subkey,
                                         std::uint32_t access, KeyHandle& key) {
    // The option concerns only the last key of the path: a link there is opened itself, while
    // links before it are still followed. OpenChildAsItself avoids that when it is given one name
    // at a time.
    return OpenKey(root, subkey, REG_OPTION_OPEN_LINK, access, key);
}

ErrorCode Win32Registry::CreateKeyEx(RootKey root, const std::string& subkey,
                                     const std::string& keyClass, std::uint32_t options,
                                     std::uint32_t access, KeyHandle& key,
                                     std::uint32_t& disposition) {
    // The results go to locals first, so that key and disposition change together and only on
    // success.
    HKEY created = nullptr;
    DWORD createdDisposition = 0;
    // The class parameter is declared as a pointer to non-const text, hence the cast. The
    // disposition tells a newly created key from one that was there and has only been opened.
    const LONG result =
        RegCreateKeyExA(RootKeyHandle(root), subkey.c_str(), 0, const_cast<char*>(keyClass.c_str()),
                        options, access, nullptr, &created, &createdDisposition);
    if (result == ERROR_SUCCESS) {
        key = FromHandle(created);
        disposition = createdDisposition;
    }
    return result;
}

ErrorCode Win32Registry::CloseKey(KeyHandle key) { return RegCloseKey(Handle(key)); }

ErrorCode Win32Registry::EnumKey(KeyHandle key, std::uint32_t index, char* name,
                                 std::uint32_t nameSize) {
    // The name size counts the NUL. An index past the last subkey gives ERROR_NO_MORE_ITEMS, which
    // ends an enumeration.
    return RegEnumKeyA(Handle(key), index, name, nameSize);
}

ErrorCode Win32Registry::EnumValue(KeyHandle key, std::uint32_t index, char* name,
                                   std::uint32_t& nameLength, std::uint32_t* type,
                                   std::uint32_t* dataSize) {
    // The data pointer is null, so only the name, type and data size are reported. nameLength goes
    // in as the buffer size with the NUL and comes back without it: for "Path" it returns 4, so it
    // must be set again before each call.
    return RegEnumValueA(Handle(key), index, name, AsDword(&nameLength), nullptr, AsDword(type),
                         nullptr, AsDword(dataSize));
}

ErrorCode Win32Registry::QueryValueEx(KeyHandle key, const std::string& name, std::uint32_t* type,
                                      std::uint8_t* data, std::uint32_t* dataSize) {
    // With null data and a size pointer, this reports the bytes needed. If the buffer is too
    // small, the result is ERROR_MORE_DATA and the size again tells what is needed.
    return RegQueryValueExA(Handle(key), name.c_str(), nullptr, AsDword(type), data,
                            AsDword(dataSize));
}

ErrorCode Win32Registry::SetValueEx(KeyHandle key, const std::string& name, std::uint32_t type,
                                    const std::uint8_t* data, std::uint32_t dataSize) {
    // The size is in bytes, and for string types it has to include the terminating NUL.
    return RegSetValueExA(Handle(key), name.c_str(), 0, type, data, dataSize);
}

ErrorCode Win32Registry::DeleteKey(KeyHandle key, const std::string& subkey) {
    // Fails when the subkey has subkeys of its own, so a tree has to be deleted from the bottom
    // up.
    return RegDeleteKeyA(Handle(key), subkey.c_str());
}

ErrorCode Win32Registry::DeleteOpenedKey(KeyHandle key) {
    static const auto deleteKey =
        LoadSystemFunction<NtDeleteKeyFunction>(L"ntdll.dll", "NtDeleteKey");
    if (deleteKey == nullptr) return ERROR_PROC_NOT_FOUND;
    return ErrorOfStatus(deleteKey(Handle(key)));
}

ErrorCode Win32Registry::DeleteValue(KeyHandle key, const std::string& name) {
    return RegDeleteValueA(Handle(key), name.c_str());
}

ErrorCode Win32Registry::OpenChildAsItself(KeyHandle parent, const std::wstring& name,
                                           std::uint32_t access, KeyHandle& key) {
    static const auto openKey =
        LoadSystemFunction<NtOpenKeyExFunction>(L"ntdll.dll", "NtOpenKeyEx");
    if (openKey == nullptr) return ERROR_PROC_NOT_FOUND;
    if (name.size() > kMaxCountedName) return ERROR_INVALID_PARAMETER;
    if (IsRoot(parent)) return OpenRootChild(parent, name, access, key);
    ChildName child(Handle(parent), name);
    HANDLE opened = nullptr;
    const LONG status = openKey(&opened, access, &child.attributes, 0);
    if (status == kStatusSuccess) key = reinterpret_cast<KeyHandle>(opened);
    return ErrorOfStatus(status);
}

ErrorCode Win32Registry::CreateChildAsItself(KeyHandle parent, const std::wstring& name,
                                             std::uint32_t options, std::uint32_t access,
                                             KeyHandle& key, std::uint32_t& disposition) {
    static const auto createKey =
        LoadSystemFunction<NtCreateKeyFunction>(L"ntdll.dll", "NtCreateKey");
    if (createKey == nullptr) return ERROR_PROC_NOT_FOUND;
    if (name.size() > kMaxCountedName) return ERROR_INVALID_PARAMETER;
    if (IsRoot(parent)) return CreateRootChild(parent, name, options, access, key, disposition);
    ChildName child(Handle(parent), name);
    HANDLE created = nullptr;
    ULONG createdDisposition = 0;
    const LONG status = createKey(&created, access, &child.attributes, 0, nullptr,
                                  options | REG_OPTION_OPEN_LINK, &createdDisposition);
    if (status == kStatusSuccess) {
        key = reinterpret_cast<KeyHandle>(created);
        disposition = createdDisposition;
    }
    return ErrorOfStatus(status);
}

ErrorCode Win32Registry::EnumKeyName(KeyHandle key, std::uint32_t index, std::wstring& name) {
    // Windows documents key names of up to 255 characters; Wine's registry holds 256.
    // The buffer takes any name either lists, with its NUL.
    wchar_t buffer[512];
    DWORD length = 512;
    const LONG result =
        RegEnumKeyExW(Handle(key), index, buffer, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_SUCCESS) name.assign(buffer, length);
    return result;
}

}  // namespace tolvex
