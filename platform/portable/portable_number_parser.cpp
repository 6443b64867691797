/*
 * Trims blanks, takes off one sign and sums the digits into a 64-bit magnitude, applying the sign
 * only at the end so that both ends of the range pass through one loop.
 */
#include "platform/portable/portable_number_parser.h"

#include <limits>

namespace tolvex {
namespace {

bool IsBlank(wchar_t character) { return character == L' ' || character == L'\t'; }

std::wstring_view TrimBlanks(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::int32_t> PortableNumberParser::ParseInt32(std::wstring_view text) const {
    text = TrimBlanks(text);
    const bool negative = !text.empty() && text.front() == L'-';
    if (!text.empty() && (text.front() == L'-' || text.front() == L'+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // The magnitude may reach 2^31 for the smallest value; it stops growing past that.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (const wchar_t digit : text) {
        if (digit < L'0' || digit > L'9') return std::nullopt;
        magnitude = magnitude * 10 + (digit - L'0');
        // Checking after each digit keeps magnitude at 2^31 or less before the next
        // multiplication, so text of any length cannot overflow 64 bits.
        if (magnitude > limit) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only 2147483648 without a minus fails here; -2147483648 passes.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace tolvex
