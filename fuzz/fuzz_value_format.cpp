// Text to bytes and bytes to display text never fail; the bytes of a text are its ANSI
// form, and a REG_SZ display shows the text again.
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "platform/portable/world/portable_world.h"
#include "registry/value_format.h"
#include "registry/value_write.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tolvex::PortableWorld platform;
    const tolvex::Services& services = platform.services;
    FuzzedDataProvider input(data, size);
    const auto type = input.ConsumeIntegralInRange<std::int32_t>(-2, 12);
    const std::wstring text = tolvex::fuzzing::ConsumeText(input, 300);

    const tolvex::ByteArray bytes = tolvex::StringToBytes(services, text);
    const std::string ansi = services.ansi.ToAnsi(text);
    if (bytes.has_value() == ansi.empty()) std::abort();
    if (bytes && std::string(bytes->begin(), bytes->end()) != ansi) std::abort();
    if (bytes && text.find(L'\0') == std::wstring::npos &&
        tolvex::FormatValue(services, bytes, tolvex::kRegSz) !=
            L"REG_SZ " + services.ansi.FromAnsi(ansi)) {
        std::abort();
    }

    const std::vector<std::uint8_t> raw = input.ConsumeRemainingBytes<std::uint8_t>();
    tolvex::FormatValue(services, raw.empty() ? tolvex::ByteArray() : tolvex::ByteArray(raw), type);
    tolvex::FormatDwordText(
        std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()));
    return 0;
}
