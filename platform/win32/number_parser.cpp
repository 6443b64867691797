// Number conversion with the platform's own locale-aware conversion (VarI4FromStr), as
// the user's locale defines the written forms of a number.
#include "platform/number_parser.h"

#include <string>

#include <oleauto.h>
#include <windows.h>

namespace tolvex {
namespace {

class Win32NumberParser final : public NumberParser {
  public:
    std::optional<std::int32_t> ParseInt32(std::wstring_view text) const override {
        const std::wstring terminated(text);
        LONG value = 0;
        if (FAILED(VarI4FromStr(terminated.c_str(), LOCALE_USER_DEFAULT, 0, &value))) {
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
