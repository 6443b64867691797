#include "registration/scope_texts.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kMachineFolder = L"C:\\Program Files\\Tolvex";
constexpr const wchar_t* kUserFolderName = L"\\Tolvex";
constexpr const wchar_t* kNothingChanged = L" Nothing was changed.";

}  // namespace

std::wstring ScopeLine(const InstallScope& scope) {
    if (scope.scope == Scope::CurrentUser) {
        return L"このユーザー（" + scope.userName + L"）のメニューに追加します";
    }
    std::wstring line = L"このコンピューターのすべてのユーザーの\r\nメニューに追加します";
    if (scope.anotherAccount) line += L"\r\n（" + scope.userName + L" として実行中）";
    return line;
}

std::wstring ScopeSubject(const InstallScope& scope) {
    if (scope.scope == Scope::CurrentUser) return L"for the user " + scope.userName;
    if (scope.anotherAccount) {
        return L"for all users (running as the account " + scope.userName +
               L", never into that account's own menu)";
    }
    return L"for all users";
}

std::wstring ScopeRefusalLine(ScopeRefusal refusal, const InstallScope& scope) {
    switch (refusal) {
        case ScopeRefusal::NeedsAdministrator:
            return std::wstring(
                       L"Cannot work for all users: /allusers needs an administrator "
                       L"(an elevated prompt); /currentuser needs no rights.") +
                   kNothingChanged;
        case ScopeRefusal::AnotherAccount:
            return L"Cannot work for the current user: this process runs as the account " +
                   scope.userName +
                   L" with an administrator's rights, whose own menu is not the signed-in "
                   L"user's; it works for all users only." +
                   kNothingChanged;
        case ScopeRefusal::SystemAccount:
            return std::wstring(
                       L"Cannot work for the current user: LocalSystem has no menu of "
                       L"its own; it works for all users only.") +
                   kNothingChanged;
        case ScopeRefusal::ProfileNotLoaded:
            return L"Cannot work for the current user: the profile of " + scope.userName +
                   L" is not loaded (a service account), so HKEY_CURRENT_USER is not that "
                   L"user's." +
                   kNothingChanged;
        case ScopeRefusal::None:
            break;
    }
    return L"";
}

std::wstring ScopeRefusalBox(ScopeRefusal refusal, const InstallScope& scope) {
    switch (refusal) {
        case ScopeRefusal::NeedsAdministrator:
            return L"すべてのユーザーのメニューに追加するには、\r\n"
                   L"管理者の権限が必要です。\r\n"
                   L"\r\n"
                   L"Install.exe を管理者として実行するか、\r\n"
                   L"/allusers を付けずに起動してください。";
        case ScopeRefusal::AnotherAccount:
            return L"別のアカウント（" + scope.userName +
                   L"）の権限で動いているため、\r\n"
                   L"このユーザーのメニューには追加できません。\r\n"
                   L"\r\n"
                   L"すべてのユーザーのメニューに追加するか、\r\n"
                   L"Install.exe を自分のアカウントで起動してください。";
        case ScopeRefusal::SystemAccount:
            return L"SYSTEM アカウントには自分のメニューがありません。\r\n"
                   L"すべてのユーザーのメニューにだけ追加できます。";
        case ScopeRefusal::ProfileNotLoaded:
            return L"ユーザー（" + scope.userName +
                   L"）のプロファイルが読み込まれていないため、\r\n"
                   L"このユーザーのメニューには追加できません。";
        case ScopeRefusal::None:
            break;
    }
    return L"";
}

std::wstring SuggestedFolder(const InstallScope& scope, const std::wstring& userPrograms) {
    if (scope.scope == Scope::AllUsers || userPrograms.empty()) return kMachineFolder;
    return userPrograms + kUserFolderName;
}

std::wstring OpenFolderQuestion(const std::wstring& shownFolder) {
    return L"このフォルダは、管理者ではないユーザーも変更できます。\r\n"
           L"\r\n" +
           shownFolder +
           L"\r\n"
           L"\r\n"
           L"すべてのユーザーのメニューは、このフォルダの\r\n"
           L"Tolvex.Dll を実行します。ほかのユーザーが置き換えると、\r\n"
           L"メニューを使う人の権限でそのプログラムが動きます。\r\n"
           L"\r\n"
           L"フォルダを C:\\Program Files\\Tolvex に移すか、\r\n"
           L"このユーザーだけに追加することをお勧めします。\r\n"
           L"\r\n"
           L"このままインストールしますか？";
}

std::wstring OpenFolderWarningLine(const std::wstring& folder) {
    return L"Warning: users who are not administrators may change the folder \"" + folder +
           L"\" or its Tolvex.Dll, which every user's menu runs; move it to " + kMachineFolder +
           L", or install with /currentuser.";
}

std::wstring MachineCommandsRemainText(const std::wstring& commands) {
    return L"\r\n\r\nすべてのユーザーのメニューのコマンド（" + commands +
           L"）は残っています。\r\n削除できるのは管理者だけです。";
}

}  // namespace tolvex
