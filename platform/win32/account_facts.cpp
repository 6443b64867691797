#include "platform/win32/account_facts.h"

#include <vector>

#include "platform/win32/system_function.h"
#include "platform/win32/token_information.h"

#include <windows.h>

#include <sddl.h>
#include <wtsapi32.h>

namespace tolvex {
namespace {

// The user signed in to this process's session, as "DOMAIN\name"; empty where the session
// has none (a service's) or it cannot be told. Looked up at run time: the session calls
// are not among the DLLs the program imports.
std::wstring SessionUser() {
    using Query = decltype(&WTSQuerySessionInformationW);
    using Free = decltype(&WTSFreeMemory);
    const auto query = LoadSystemFunction<Query>(L"wtsapi32.dll", "WTSQuerySessionInformationW");
    const auto release = LoadSystemFunction<Free>(L"wtsapi32.dll", "WTSFreeMemory");
    if (query == nullptr || release == nullptr) return L"";
    const auto read = [&](WTS_INFO_CLASS kind) {
        LPWSTR text = nullptr;
        DWORD size = 0;
        if (!query(WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION, kind, &text, &size) ||
            text == nullptr) {
            return std::wstring();
        }
        std::wstring value = text;
        release(text);
        return value;
    };
    const std::wstring name = read(WTSUserName);
    if (name.empty()) return L"";
    return read(WTSDomainName) + L"\\" + name;
}

// "DOMAIN\name" of the identifier; empty when it cannot be looked up.
std::wstring AccountName(PSID sid) {
    std::vector<wchar_t> name(256);
    std::vector<wchar_t> domain(256);
    auto nameLength = static_cast<DWORD>(name.size());
    auto domainLength = static_cast<DWORD>(domain.size());
    SID_NAME_USE use{};
    if (!LookupAccountSidW(nullptr, sid, name.data(), &nameLength, domain.data(), &domainLength,
                           &use)) {
        return L"";
    }
    return std::wstring(domain.data()) + L"\\" + name.data();
}

std::wstring SidText(PSID sid) {
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text)) return L"";
    std::wstring value = text;
    LocalFree(text);
    return value;
}

// The part after the backslash of "DOMAIN\name".
std::wstring BareName(const std::wstring& account) {
    const std::size_t slash = account.rfind(L'\\');
    return slash == std::wstring::npos ? account : account.substr(slash + 1);
}

bool SameAccount(const std::wstring& left, const std::wstring& right) {
    return CompareStringOrdinal(left.c_str(), -1, right.c_str(), -1, TRUE) == CSTR_EQUAL;
}

bool HiveLoaded(const std::wstring& sid) {
    HKEY key = nullptr;
    if (sid.empty() || RegOpenKeyExW(HKEY_USERS, sid.c_str(), 0, KEY_QUERY_VALUE, &key) != 0) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

std::wstring UserPrograms() {
    std::vector<wchar_t> folder(MAX_PATH);
    const DWORD length =
        GetEnvironmentVariableW(L"LOCALAPPDATA", folder.data(), static_cast<DWORD>(folder.size()));
    if (length == 0 || length >= folder.size()) return L"";
    return std::wstring(folder.data(), length) + L"\\Programs";
}

}  // namespace

AccountFacts ReadAccountFacts() {
    AccountFacts facts;
    const std::vector<BYTE> elevation = TokenInformation(TokenElevation);
    facts.elevated = elevation.size() >= sizeof(TOKEN_ELEVATION) &&
                     reinterpret_cast<const TOKEN_ELEVATION*>(elevation.data())->TokenIsElevated;
    const std::vector<BYTE> user = TokenInformation(TokenUser);
    if (user.empty()) return facts;
    const PSID sid = reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
    facts.localSystem = IsWellKnownSid(sid, WinLocalSystemSid) != FALSE;
    facts.userSid = SidText(sid);
    const std::wstring account = AccountName(sid);
    facts.userName = BareName(account);
    const std::wstring signedIn = SessionUser();
    facts.anotherAccount = !signedIn.empty() && !SameAccount(signedIn, account);
    facts.profileLoaded = HiveLoaded(facts.userSid);
    facts.userPrograms = UserPrograms();
    return facts;
}

std::wstring SignedInUserSid(const AccountFacts& facts) {
    if (!facts.anotherAccount) return L"";
    const std::wstring signedIn = SessionUser();
    std::vector<BYTE> sid(SECURITY_MAX_SID_SIZE);
    auto sidSize = static_cast<DWORD>(sid.size());
    std::vector<wchar_t> domain(256);
    auto domainLength = static_cast<DWORD>(domain.size());
    SID_NAME_USE use{};
    if (signedIn.empty() || !LookupAccountNameW(nullptr, signedIn.c_str(), sid.data(), &sidSize,
                                                domain.data(), &domainLength, &use)) {
        return L"";
    }
    return SidText(sid.data());
}

}  // namespace tolvex
