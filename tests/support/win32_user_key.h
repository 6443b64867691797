// The absolute registry path of a key of the current user, for the target of a registry
// link (Windows tests only).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <windows.h>

#include <sddl.h>

namespace tolvex::testing {

// "\Registry\User\<the user's SID>\subkey": HKEY_CURRENT_USER\subkey as a link names it.
inline std::wstring CurrentUserKeyPath(const std::wstring& subkey) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        throw std::runtime_error("cannot open the process token");
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    wchar_t* sid = nullptr;
    const bool read =
        GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid);
    CloseHandle(token);
    if (!read) throw std::runtime_error("cannot read the user's SID");
    std::wstring path = std::wstring(L"\\Registry\\User\\") + sid + L"\\" + subkey;
    LocalFree(sid);
    return path;
}

}  // namespace tolvex::testing
