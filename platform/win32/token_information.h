// What the token of this process tells of itself.
#pragma once

#include <vector>

#include <windows.h>

namespace tolvex {

// The bytes of one class of information of this process's token; empty when it cannot be
// read.
std::vector<BYTE> TokenInformation(TOKEN_INFORMATION_CLASS kind);

}  // namespace tolvex
