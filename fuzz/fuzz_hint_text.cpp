// The hint expansion never fails, never leaves a NUL, never makes a text longer, and
// leaves a text without backslashes and NULs as it is.
#include <cstdlib>

#include "dialog/hint_text.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::wstring text = tolvex::fuzzing::ConsumeText(input, 2000);
    const std::wstring expanded = tolvex::ExpandHintText(text);
    if (expanded.find(L'\0') != std::wstring::npos) std::abort();
    if (expanded.size() > text.size()) std::abort();
    const bool plain =
        text.find(L'\\') == std::wstring::npos && text.find(L'\0') == std::wstring::npos;
    if (plain && expanded != text) std::abort();
    return 0;
}
