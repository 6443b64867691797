// How the profile functions hand a value or a default to the caller's buffer.
#pragma once

#include <cstdint>
#include <string_view>

namespace tolvex::profile {

// The default without its trailing spaces; a default of spaces only keeps its first one.
std::string_view TrimDefault(std::string_view text);
// A text of two or more characters wrapped in a matching pair of double or single
// quotes comes without them.
std::string_view StripQuotes(std::string_view text);
// Copies whole characters of text into buffer[0..size-1) and a NUL behind them. When
// the text does not fit, the NUL goes into the last byte, the bytes between the last
// whole character and it keep what they held, and the result is size - 1; otherwise the
// result is the number of bytes copied.
std::uint32_t CopyToBuffer(std::string_view text, char* buffer, std::uint32_t size);

}  // namespace tolvex::profile
