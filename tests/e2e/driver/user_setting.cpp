/*
 * Sets a value under HKEY_CURRENT_USER and undoes it on destruction. The constructor keeps the old
 * type and data in before_ ahead of storing the new ones; the destructor writes them back, or
 * deletes the value if there was none. Holders of the same value must therefore end in reverse
 * order.
 */
#include "tests/e2e/driver/user_setting.h"

namespace tolvex::e2e {
namespace {

std::vector<BYTE> DwordBytes(DWORD value) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    return {bytes, bytes + sizeof value};
}

// Text in the registry is stored with its terminating null, hence the one added: "N" gives 4
// bytes.
std::vector<BYTE> TextBytes(const std::wstring& text) {
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    return {bytes, bytes + (text.size() + 1) * sizeof(wchar_t)};
}

void Store(const std::wstring& key, const std::wstring& name, DWORD type,
           const std::vector<BYTE>& data) {
    RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), type, data.data(),
                    static_cast<DWORD>(data.size()));
}

}  // namespace

ScopedUserSetting::ScopedUserSetting(const std::wstring& key, const std::wstring& name, DWORD type,
                                     const std::vector<BYTE>& data)
    : key_(key), name_(name) {
    DWORD oldType = 0;
    DWORD size = 0;
    // Without a buffer the call only reports the type and the size needed.
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), RRF_RT_ANY, &oldType, nullptr,
                     &size) == ERROR_SUCCESS) {
        Value old{oldType, std::vector<BYTE>(size)};
        RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), RRF_RT_ANY, nullptr,
                     old.data.data(), &size);
        // The first size may be larger than what was then read.
        old.data.resize(size);
        before_ = old;
    }
    Store(key, name, type, data);
}

ScopedUserSetting::~ScopedUserSetting() {
    if (before_) {
        Store(key_, name_, before_->type, before_->data);
    } else {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str());
    }
}

ScopedDpi::ScopedDpi(DWORD dpi)
    : setting_(L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, DwordBytes(dpi)) {}

ScopedOwnTitleBars::ScopedOwnTitleBars()
    : setting_(L"Software\\Wine\\X11 Driver", L"Decorated", REG_SZ, TextBytes(L"N")) {}

}  // namespace tolvex::e2e
