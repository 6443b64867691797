// Display texts of registry value data, as the registry listings and callers of ReadValue
// show them. No registry key is touched.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/services.h"
#include "registry/value_data.h"

namespace tolvex {

// The display text of a value by its type: a prefix naming the type and then the data.
// -1 gives "存在しないキーです" alone. Text types (1, 2, 7) show the data read in the ANSI
// code page: REG_SZ and REG_EXPAND_SZ without one terminating NUL, REG_MULTI_SZ with
// every NUL shown as a space; with no data they show the prefix alone. REG_DWORD shows
// "0x", the bytes as upper-case hex from the last to the first, and the unsigned
// little-endian value of all bytes summed in double precision, written as a whole
// number in parentheses ("inf" when it exceeds the double range); no data shows
// "0x00000000 (0)". Every other type shows the bytes as upper-case hex pairs separated by
// spaces, or "長さ 0 のバイナリ値" for no data, behind the prefix of its type ("REG_NONE ",
// none for REG_BINARY, "REG_RESOURCE_LIST", or "Other Type").
std::wstring FormatValue(const Services& services, const ByteArray& data, std::int32_t type);

// The display text of a REG_DWORD's data given as raw bytes in stored order: "0x", the
// bytes as lower-case hex from the last to the first, then "(" and the number in
// decimal and ")". The number is the lowest four bytes read as a signed 32-bit integer,
// so four bytes with the top bit set give a negative number and bytes beyond the fourth
// do not count; no bytes give 0.
std::wstring FormatDwordText(std::string_view bytes);

// The bytes as two-digit hex pairs in stored order, separated by single spaces; the
// empty text for no bytes.
std::wstring HexPairsText(std::span<const std::uint8_t> bytes, bool upperCase);

}  // namespace tolvex
