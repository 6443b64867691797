// The CJK unified ideographs that captions in Japanese or Chinese are written in: those of
// code page 932 (JIS X 0208 levels 1 and 2 and the NEC and IBM extensions), of GB 2312
// and of Big5. Text in code page 932 read as UTF-8 yields ideographs of the whole block
// alike, a fifth of which are none of these.
#pragma once

#include <string_view>

namespace tolvex {

// An ideograph of U+4E00 to U+9FFF that none of those code pages holds; false for any
// other character.
bool IsUncommonIdeograph(char32_t code);

bool HoldsUncommonIdeograph(std::wstring_view text);

}  // namespace tolvex
