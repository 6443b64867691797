#include "tests/e2e/driver/command_keys.h"

#include <stdexcept>

#include <windows.h>

namespace tolvex::e2e {
namespace {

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

}  // namespace

std::wstring CommandKey(Target target, int command) {
    return std::wstring(target == Target::Files ? L"*" : L"Folder") + L"\\shell\\Tolvex" +
           std::to_wstring(command);
}

void RegisterCommand(Target target, int command, const std::wstring& caption,
                     const std::wstring& commandLine) {
    SetDefaultValue(CommandKey(target, command), caption);
    SetDefaultValue(CommandKey(target, command) + L"\\command", commandLine);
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
    for (Target target : {Target::Files, Target::Folders}) {
        for (int command = 1; command <= 5; ++command) {
            RegDeleteTreeW(HKEY_CLASSES_ROOT, CommandKey(target, command).c_str());
        }
    }
}

}  // namespace tolvex::e2e
