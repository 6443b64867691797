#include "app/msi_captions/formatted_text.h"

namespace tolvex {

std::wstring FormattedText(std::wstring_view text) {
    std::wstring out;
    for (const wchar_t c : text) {
        if (c == L'[' || c == L']' || c == L'{' || c == L'}') {
            out += {L'[', L'\\', c, L']'};
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tolvex
