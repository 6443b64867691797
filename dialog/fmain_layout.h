// The controls of the set-up dialog: captions, positions in twips, tab order and help
// topics.
#pragma once

#include <vector>

#include "dialog/form.h"
#include "registration/install_scope.h"

namespace tolvex {

// The caption of the dialog's window, by which a second start finds the running one.
inline constexpr const wchar_t* kFmainCaption = L"Tolvex [ Install ]";

// The dialog of the scope: below the seed's controls, which stay where they are, the line
// of the scope and, for one user, the button that starts the program for all users.
const std::vector<ControlLayout>& FmainLayout(Scope scope = Scope::AllUsers);

}  // namespace tolvex
