// Text written in a code page by the system's own conversion, for tests that make files
// of an encoding: iconv natively, WideCharToMultiByte on Windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvex::testing {

// The text's bytes in the code page; no value when the code page has no place for one of
// its characters.
std::optional<std::string> ToCodePageBytes(std::uint32_t codePage, std::wstring_view text);

}  // namespace tolvex::testing
