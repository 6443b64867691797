// Writing registry values, and the text-to-bytes conversions they use.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"
#include "registry/link_rule.h"
#include "registry/value_data.h"

namespace tolvex {

// Creates root\path with every missing key on it (non-volatile, full access), or opens
// it, and sets the value to the data with the type. No data sets the value with zero
// bytes. True only when the create, the set and the close all succeeded. With
// LinkRule::Itself a link at the path is opened as itself and nothing is written: the
// result is false.
bool WriteValue(const Services& services, RootKey root, const std::wstring& path,
                const std::wstring& valueName, const ByteArray& data, std::uint32_t type,
                LinkRule rule = LinkRule::Follow);

// Sets the value of the opened key as WriteValue does.
ErrorCode SetValueOfKey(const Services& services, KeyHandle key, const std::wstring& valueName,
                        const ByteArray& data, std::uint32_t type);

// All the bytes of the text in the ANSI code page, converted as one text (a double-byte
// character lead byte first), without a terminating NUL; no value for the empty text.
ByteArray StringToBytes(const Services& services, const std::wstring& text);

// The length of the text in bytes in the ANSI code page.
std::int32_t AnsiLength(const Services& services, std::wstring_view text);

// The value of the hexadecimal digits at the start of the text (either case); reading
// stops at the first other character. Only the last eight digits count.
std::int32_t HexToLong(const std::wstring& hexDigits);

// True unless the platform reports the 95/98/Me family.
bool IsNTPlatform(const Services& services);

}  // namespace tolvex
