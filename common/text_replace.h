// Replacing every occurrence of a text, as the escape expansions do it.
#pragma once

#include <string>

namespace tolvex {

// Replaces every occurrence of from by to, scanning from the first character on;
// matches do not overlap, and what was put in is not scanned again.
std::wstring ReplaceAll(const std::wstring& text, const std::wstring& from, const std::wstring& to);

}  // namespace tolvex
