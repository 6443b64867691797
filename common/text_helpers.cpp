/*
 * Tests and converts short texts without keeping any state. The escape decoding is a chain of
 * whole-text replacements whose order matters, and the number test leaves the parsing to the
 * platform service.
 */
#include "common/text_helpers.h"

#include <algorithm>

#include "common/text_replace.h"
#include "platform/nul_text.h"

namespace tolvex {

std::wstring StripAtNull(const std::wstring& text) { return TextBeforeNul(text); }

bool IsDigitsOnly(const std::wstring& text) {
    return std::all_of(text.begin(), text.end(),
                       [](wchar_t character) { return character >= L'0' && character <= L'9'; });
}

std::wstring DecodeEscapes(const std::wstring& text) {
    const std::wstring nul(1, L'\0');
    // The NUL holds the place of a literal backslash while the other sequences go.
    std::wstring decoded = ReplaceAll(text, L"\\\\", nul);
    // Two backslashes and an "n" have become NUL and "n" by now, so this search passes them over
    // and they end as one backslash and "n".
    decoded = ReplaceAll(decoded, L"\\n", L"\n");
    decoded = ReplaceAll(decoded, L"\\r", L"\r");
    decoded = ReplaceAll(decoded, L"\\t", L"\t");
    decoded = ReplaceAll(decoded, L"\\c", L"\"");
    return ReplaceAll(decoded, nul, L"\\");
}

std::wstring FileExtension(const std::wstring& path) {
    const std::size_t backslash = path.rfind(L'\\');
    if (backslash == std::wstring::npos) return {};
    const std::size_t dot = path.rfind(L'.');
    // A dot before the last backslash belongs to a folder, as in "C:\a.b\c". A name that ends in a
    // dot passes this test and gives the empty text.
    if (dot == std::wstring::npos || dot < backslash) return {};
    return path.substr(dot + 1);
}

std::int32_t AnsiByteLength(const Services& services, const std::wstring& text) {
    return AnsiByteCount(services.ansi, text);
}

bool IsLongNumber(const Services& services, const std::wstring& text) {
    try {
        return services.numbers.ParseInt32(text).has_value();
    } catch (...) {
        return false;
    }
}

}  // namespace tolvex
