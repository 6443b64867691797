// Number conversion with the platform's own locale-aware conversion (VarI4FromStr), as
// the user's locale defines the written forms of a number.
#include "platform/number_parser.h"

#include <string>

#include <windows.h>

// After <windows.h>, which it builds on.
#include <oleauto.h>

namespace tolvex {
namespace {

class Win32NumberParser final : public NumberParser {
public:
    std::optional<std::int32_t> ParseInt32(std::wstring_view text) const override {
        // Not const: some SDKs declare the text parameter without const.
        std::wstring terminated(text);
        LONG value = 0;
        if (FAILED(VarI4FromStr(terminated.data(), LOCALE_USER_DEFAULT, 0, &value))) {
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
