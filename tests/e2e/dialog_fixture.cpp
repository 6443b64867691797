#include "tests/e2e/dialog_fixture.h"

#include <windows.h>

namespace tolvex::e2e {

std::string ToCodePage932(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(932, 0, text.c_str(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(932, 0, text.c_str(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

}  // namespace tolvex::e2e
