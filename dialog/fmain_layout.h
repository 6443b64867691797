// The controls of the set-up dialog: captions, positions in twips, tab order and help
// topics.
#pragma once

#include <vector>

#include "dialog/form.h"

namespace tolvex {

const std::vector<ControlLayout>& FmainLayout();

}  // namespace tolvex
