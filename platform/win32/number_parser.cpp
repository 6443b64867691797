// Number conversion with the platform's own locale-aware conversion (VarI4FromStr), as
// the user's locale defines the written forms of a number. Its DLL is loaded when a
// number is first converted, not with the program, whose start-up converts none.
#include "platform/number_parser.h"

#include <string>

#include <windows.h>

namespace tolvex {
namespace {

using VarI4FromStrFunction = HRESULT(WINAPI*)(const wchar_t*, LCID, ULONG, LONG*);

VarI4FromStrFunction LoadConversion() {
    const HMODULE automation =
        LoadLibraryExW(L"oleaut32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (automation == nullptr) return nullptr;
    return reinterpret_cast<VarI4FromStrFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(automation, "VarI4FromStr")));
}

class Win32NumberParser final : public NumberParser {
public:
    std::optional<std::int32_t> ParseInt32(std::wstring_view text) const override {
        static const VarI4FromStrFunction convert = LoadConversion();
        if (convert == nullptr) return std::nullopt;
        const std::wstring terminated(text);
        LONG value = 0;
        if (FAILED(convert(terminated.c_str(), LOCALE_USER_DEFAULT, 0, &value))) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }
};

}  // namespace

std::unique_ptr<NumberParser> MakeSystemNumberParser() {
    return std::make_unique<Win32NumberParser>();
}

}  // namespace tolvex
