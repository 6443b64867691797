// Registry value data: a byte array, or no value where there is no data.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvex {

using ByteArray = std::optional<std::vector<std::uint8_t>>;

}  // namespace tolvex
