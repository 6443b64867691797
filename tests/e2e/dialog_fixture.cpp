#include "tests/e2e/dialog_fixture.h"

#include <windows.h>

namespace tolvex::e2e {

namespace {

std::string Encode(UINT codePage, const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(codePage, 0, text.c_str(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, text.c_str(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::string ToCodePage932(const std::wstring& text) { return Encode(932, text); }

std::string ToUtf8(const std::wstring& text) { return Encode(CP_UTF8, text); }

}  // namespace tolvex::e2e
