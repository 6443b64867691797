// Number conversion with the platform's own locale-aware conversion (VarI4FromStr), as
// the user's locale defines the written forms of a number. Its DLL is loaded when a
// number is first converted, not with the program, whose start-up converts none.
#include "platform/number_parser.h"

#include <string>

#include <windows.h>

#include "platform/win32/system_function.h"

namespace tolvex {
namespace {

using VarI4FromStrFunction = HRESULT(WINAPI*)(const wchar_t*, LCID, ULONG, LONG*);

class Win32NumberParser final : public NumberParser {
public:
    std::optional<std::int32_t> ParseInt32(std::wstring_view text) const override {
        static const auto convert =
            LoadSystemFunction<VarI4FromStrFunction>(L"oleaut32.dll", "VarI4FromStr");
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
