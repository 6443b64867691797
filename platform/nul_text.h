// Texts that the platform's calls fill end at a NUL.
#pragma once

#include <string>

namespace tolvex {

// The text before the first NUL, or the whole text when it holds none.
inline std::wstring TextBeforeNul(const std::wstring& text) {
    return text.substr(0, text.find(L'\0'));
}

}  // namespace tolvex
