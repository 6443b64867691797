// What the dialog and the runs without a window say of their scope: for whom they work,
// why a scope cannot be worked on, and a program folder that others may change.
#pragma once

#include <string>

#include "registration/install_scope.h"

namespace tolvex {

// The dialog's line of its scope, in Japanese.
std::wstring ScopeLine(const InstallScope& scope);

// The scope as the English lines name it: "for all users" or "for the user NAME".
std::wstring ScopeSubject(const InstallScope& scope);

// The English line of a run without a window that the scope refuses, and the dialog's box.
std::wstring ScopeRefusalLine(ScopeRefusal refusal, const InstallScope& scope);
std::wstring ScopeRefusalBox(ScopeRefusal refusal, const InstallScope& scope);

// The folder that a box suggests moving the program to: C:\Program Files\Tolvex for all
// users, the user's own programs folder for one.
std::wstring SuggestedFolder(const InstallScope& scope, const std::wstring& userPrograms);

// A program folder for all users that users who are not administrators may change: the
// dialog's question (いいえ its default) and the warning line of a run without a window.
std::wstring OpenFolderQuestion(const std::wstring& shownFolder);
std::wstring OpenFolderWarningLine(const std::wstring& folder);

// The addition to the uninstall box of one user when commands for all users remain.
std::wstring MachineCommandsRemainText(const std::wstring& commands);

}  // namespace tolvex
