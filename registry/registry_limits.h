// Sizes of the registry's names in the ANSI code page, and the yield interval of
// listings.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tolvex {

// A key name holds up to 255 characters: 510 bytes in a double-byte code page, and
// the NUL.
inline constexpr std::uint32_t kKeyNameBufferBytes = 2 * 255 + 2;

// Listings let the dialog process its messages after every this many entries.
inline constexpr std::int64_t kYieldInterval = 50;

}  // namespace tolvex
