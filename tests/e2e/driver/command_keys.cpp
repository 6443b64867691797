#include "tests/e2e/driver/command_keys.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "registration/command_keys.h"
#include "tests/e2e/driver/registry_link.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

constexpr const wchar_t* kUserClasses = L"Software\\Classes\\";

void SetDefaultValue(const std::wstring& path, const std::wstring& text) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot create a command key");
    }
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

// A parent created with a volatile key would be volatile itself, and the program, which
// writes kept keys, could write none under it until Wine restarts; on Windows the
// parent ("*\shell", "Folder\shell") is always there and kept.
void KeepParent(const std::wstring& path) {
    const std::wstring parent = path.substr(0, path.rfind(L'\\'));
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, parent.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot create the parent of a command key");
    }
    RegCloseKey(key);
}

// "subkeys/values" of the open key.
std::wstring CountsOf(HKEY key) {
    DWORD subkeys = 0;
    DWORD values = 0;
    const LSTATUS status = RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr,
                                            nullptr, &values, nullptr, nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS) {
        throw std::runtime_error("cannot count a key's contents: error " + std::to_string(status));
    }
    return std::to_wstring(subkeys) + L"/" + std::to_wstring(values);
}

// "type:byte,byte,..." of the key's default value, read whole by its size; "no default
// value" when it has none.
std::wstring DefaultValueRecord(HKEY key) {
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &size);
    if (status == ERROR_FILE_NOT_FOUND) return L"no default value";
    std::vector<BYTE> data;
    // The value may grow between the two reads: then the second asks for the new size.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        data.resize(size);
        status = RegQueryValueExW(key, nullptr, nullptr, &type, data.data(), &size);
        if (status != ERROR_SUCCESS) continue;
        std::wstring record = std::to_wstring(type) + L":";
        for (DWORD index = 0; index < size; ++index) record += std::to_wstring(data[index]) + L",";
        return record;
    }
    throw std::runtime_error("cannot read a default value: error " + std::to_string(status));
}

}  // namespace

std::wstring CommandKey(Target target, int command) {
    return CommandKeyOf(target == Target::Files ? TargetFiles : TargetFolders, command).key;
}

void RegisterCommand(Target target, int command, const std::wstring& caption,
                     const std::wstring& commandLine) {
    const CommandKeyPlace& place =
        CommandKeyOf(target == Target::Files ? TargetFiles : TargetFolders, command);
    KeepParent(place.key);
    SetDefaultValue(place.key, caption);
    SetDefaultValue(place.commandSubkey, commandLine);
}

bool KeyExists(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

std::optional<std::wstring> DefaultValue(const std::wstring& path) {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CLASSES_ROOT, path.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, nullptr,
                     &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CLASSES_ROOT, path.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text.data(),
                     &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    text.resize(wcsnlen(text.c_str(), text.size()));
    return text;
}

void RemoveAllCommandKeys() {
    for (const CommandKeyPlace& place : kCommandKeys) {
        // A link left by a test goes as itself, so that the deletion cannot follow it.
        RemoveLink(place.commandSubkey);
        RemoveLink(place.key);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, place.key);
        RemoveLink(place.key, Branch::User);
        RegDeleteTreeW(HKEY_CURRENT_USER, (kUserClasses + std::wstring(place.key)).c_str());
    }
}

std::vector<std::wstring> CommandKeyRecords(Branch branch) {
    std::vector<std::wstring> records;
    const HKEY root = branch == Branch::Machine ? HKEY_CLASSES_ROOT : HKEY_CURRENT_USER;
    const std::wstring prefix = branch == Branch::Machine ? L"" : kUserClasses;
    for (const CommandKeyPlace& place : kCommandKeys) {
        for (const wchar_t* path : {place.key, place.commandSubkey}) {
            HKEY key = nullptr;
            if (RegOpenKeyExW(root, (prefix + path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
                records.push_back(std::wstring(path) + L" absent");
                continue;
            }
            std::wstring record = std::wstring(path) + L" ";
            try {
                record += CountsOf(key) + L" " + DefaultValueRecord(key);
            } catch (...) {
                RegCloseKey(key);
                throw;
            }
            RegCloseKey(key);
            records.push_back(record);
        }
    }
    return records;
}

}  // namespace tolvex::e2e
