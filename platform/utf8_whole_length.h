// Where UTF-8 bytes stop being whole characters: shared by the codecs of code page 65001.
#pragma once

#include <cstddef>
#include <string_view>

namespace tolvex {

// How many of the bytes, from the first, end with a whole character: a sequence that the
// end leaves unfinished is not counted. Bytes that form no sequence count, one each.
inline std::size_t Utf8WholeCharactersLength(std::string_view bytes) {
    constexpr std::size_t kLongestSequence = 4;
    std::size_t trail = 0;
    while (trail < bytes.size() && trail < kLongestSequence - 1 &&
           (static_cast<unsigned char>(bytes[bytes.size() - 1 - trail]) & 0xC0) == 0x80) {
        ++trail;
    }
    if (trail == bytes.size()) return bytes.size();
    const auto lead = static_cast<unsigned char>(bytes[bytes.size() - 1 - trail]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::size_t leadAt = bytes.size() - 1 - trail;
    return length > trail + 1 ? leadAt : bytes.size();
}

}  // namespace tolvex
