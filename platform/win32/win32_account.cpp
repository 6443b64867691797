#include "platform/win32/win32_account.h"

#include "platform/win32/account_facts.h"
#include "platform/win32/file_access.h"
#include "platform/win32/system_function.h"

#include <windows.h>

#include <shellapi.h>

namespace tolvex {

Win32Account::Win32Account() : facts_(ReadAccountFacts()), signedInSid_(SignedInUserSid(facts_)) {}

std::optional<std::vector<AccessEntry>> Win32Account::AccessOf(const std::wstring& path) const {
    return ReadFileAccess(path, signedInSid_);
}

ElevatedStart Win32Account::StartElevated(const std::wstring& arguments) {
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) return ElevatedStart::Failed;
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    // Shell32 is loaded only for this start: importing it would load it, and the DLLs it
    // needs, into every start of the dialog.
    const auto execute =
        LoadSystemFunction<decltype(&ShellExecuteExW)>(L"shell32.dll", "ShellExecuteExW");
    if (execute == nullptr) return ElevatedStart::Failed;
    SHELLEXECUTEINFOW start{};
    start.cbSize = sizeof start;
    start.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    start.hwnd = GetActiveWindow();
    start.lpVerb = L"runas";
    start.lpFile = program.c_str();
    start.lpParameters = arguments.c_str();
    start.nShow = SW_SHOWNORMAL;
    if (execute(&start)) return ElevatedStart::Started;
    return GetLastError() == ERROR_CANCELLED ? ElevatedStart::Cancelled : ElevatedStart::Failed;
}

}  // namespace tolvex
