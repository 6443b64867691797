// The controls of the set-up dialog: captions, positions in twips, tab order and help
// topics.
#pragma once

#include <vector>

#include "dialog/form.h"

namespace tolvex {

// The caption of the dialog's window, by which a second start finds the running one.
inline constexpr const wchar_t* kFmainCaption = L"Tolvex [ Install ]";

const std::vector<ControlLayout>& FmainLayout();

}  // namespace tolvex
