#include "fuzz/fuzz_input.h"

namespace tolvex::fuzzing {

std::wstring ConsumeText(FuzzedDataProvider& input, std::size_t maxChars) {
    const auto length = input.ConsumeIntegralInRange<std::size_t>(0, maxChars);
    std::wstring text;
    for (std::size_t i = 0; i < length && input.remaining_bytes() > 0; ++i) {
        // Mostly ASCII, where the escape sequences and separators live; some of the rest
        // of the basic plane, surrogates excluded.
        const auto code = input.ConsumeIntegral<std::uint16_t>();
        const bool ascii = (code & 0x8000) == 0;
        wchar_t c = ascii ? static_cast<wchar_t>(code & 0x7F) : static_cast<wchar_t>(code);
        if (c >= 0xD800 && c <= 0xDFFF) c = L'?';
        text += c;
    }
    return text;
}

}  // namespace tolvex::fuzzing
