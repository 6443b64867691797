// Escape decoding never fails, leaves no NUL, and never makes a text longer.
#include <cstdlib>

#include "common/text_helpers.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::wstring text = tolvex::fuzzing::ConsumeText(input, 2000);
    const std::wstring decoded = tolvex::DecodeEscapes(text);
    if (decoded.find(L'\0') != std::wstring::npos) std::abort();
    if (decoded.size() > text.size()) std::abort();
    return 0;
}
