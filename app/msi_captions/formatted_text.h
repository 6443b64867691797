// Text as a Windows Installer package holds it in a column of formatted text, where
// msiexec would fill in "[PROPERTY]" and "{...}": each bracket and brace escaped, so that
// the installed text is the text given.
#pragma once

#include <string>
#include <string_view>

namespace tolvex {

// "[" becomes "[\[]", "]" becomes "[\]]", "{" becomes "[\{]" and "}" becomes "[\}]".
std::wstring FormattedText(std::wstring_view text);

}  // namespace tolvex
