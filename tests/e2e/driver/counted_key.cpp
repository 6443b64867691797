#include "tests/e2e/driver/counted_key.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <windows.h>
#include <winternl.h>

namespace tolvex::e2e {
namespace {

using NtCreateKeyFunction = NTSTATUS(WINAPI*)(PHANDLE, ACCESS_MASK, POBJECT_ATTRIBUTES, ULONG,
                                              PUNICODE_STRING, ULONG, PULONG);
using NtOpenKeyFunction = NTSTATUS(WINAPI*)(PHANDLE, ACCESS_MASK, POBJECT_ATTRIBUTES);
using NtDeleteKeyFunction = NTSTATUS(WINAPI*)(HANDLE);

template <typename Function>
Function Native(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

// The parent key opened for the native calls, closed when it goes.
class Parent {
public:
    explicit Parent(const std::wstring& path) {
        RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_ALL_ACCESS, &key_);
    }
    ~Parent() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    Parent(const Parent&) = delete;
    Parent& operator=(const Parent&) = delete;
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

struct Counted {
    Counted(HKEY parent, std::wstring name) : text(std::move(name)) {
        string.Buffer = text.data();
        string.Length = static_cast<USHORT>(text.size() * sizeof(wchar_t));
        string.MaximumLength = string.Length;
        InitializeObjectAttributes(&attributes, &string, OBJ_CASE_INSENSITIVE, parent, nullptr);
    }
    std::wstring text;
    UNICODE_STRING string{};
    OBJECT_ATTRIBUTES attributes{};
};

}  // namespace

void CreateCountedKey(const std::wstring& parent, const std::wstring& name) {
    const Parent key(parent);
    Counted counted(key.get(), name);
    HANDLE created = nullptr;
    if (key.get() == nullptr) throw std::runtime_error("no parent for a counted name");
    const NTSTATUS status = Native<NtCreateKeyFunction>("NtCreateKey")(
        &created, KEY_ALL_ACCESS, &counted.attributes, 0, nullptr, REG_OPTION_VOLATILE, nullptr);
    if (status != 0) {
        throw std::runtime_error("cannot create a key by its counted name: " +
                                 std::to_string(static_cast<unsigned long>(status)));
    }
    CloseHandle(created);
}

void RemoveCountedKey(const std::wstring& parent, const std::wstring& name) {
    const Parent key(parent);
    if (key.get() == nullptr) return;
    Counted counted(key.get(), name);
    HANDLE opened = nullptr;
    if (Native<NtOpenKeyFunction>("NtOpenKey")(&opened, KEY_ALL_ACCESS, &counted.attributes) != 0) {
        return;
    }
    Native<NtDeleteKeyFunction>("NtDeleteKey")(opened);
    CloseHandle(opened);
}

std::vector<std::wstring> CountedSubkeys(const std::wstring& path) {
    std::vector<std::wstring> names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return names;
    }
    for (DWORD index = 0;; ++index) {
        wchar_t name[512];
        DWORD length = 512;
        if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        names.emplace_back(name, length);
    }
    RegCloseKey(key);
    return names;
}

}  // namespace tolvex::e2e
