// The hint shown under the command list, and the escape sequences of its texts.
#pragma once

#include <string>

namespace tolvex {

// The hint of the list item at the index, with its escape sequences not yet expanded;
// the empty text for an index outside 0 to 4.
std::wstring HintText(int index);

// Replaces, in this order: "\\" by a placeholder, "\n" by CR LF, "\w" by a double
// quote, "\t" by a tab, "\s" by a space, and the placeholder (and any NUL) by one
// backslash. So "\\n" gives a backslash and n; other sequences stay as they are.
std::wstring ExpandHintText(const std::wstring& text);

}  // namespace tolvex
