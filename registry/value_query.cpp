#include "registry/value_query.h"

#include <algorithm>
#include <limits>

#include "registry/registry_limits.h"

namespace tolvex {
namespace {

// A value name holds up to 16,383 characters: twice as many bytes in a double-byte code
// page, and the NUL.
constexpr std::uint32_t kValueNameBufferBytes = 2 * 16383 + 1;

// How often a read is tried again for a value that grew between the size query and the
// read.
constexpr int kReadAttempts = 4;

using NameReader = std::function<ErrorCode(std::uint32_t index, std::string& buffer)>;

// The buffers are longer than the names and padded with spaces, so the name ends at the first NUL;
// a buffer without one is taken whole.
std::string CutAtNul(const std::string& buffer) { return buffer.substr(0, buffer.find('\0')); }

std::int64_t Enumerate(const Services& services, const NameReader& readName,
                       const NameVisitor& visit) {
    constexpr std::int64_t kLastIndex = std::numeric_limits<std::uint32_t>::max();
    std::string buffer;
    std::int64_t count = 0;
    // The count is also the next index. It is 64 bits wide so that after index 4294967295 the loop
    // ends instead of wrapping round to 0. Any error from the reader ends the walk, not just the
    // end of the names.
    while (count <= kLastIndex &&
           readName(static_cast<std::uint32_t>(count), buffer) == kErrorSuccess) {
        const bool goOn = visit(CutAtNul(buffer));
        if (++count % kYieldInterval == 0) services.toolkit.ProcessMessages();
        // Checked after counting, so the entry at which the visitor stops is included in the
        // count.
        if (!goOn) break;
    }
    return count;
}

}  // namespace

WholeValue QueryWholeValue(PathRegistry& registry, KeyHandle key, const std::string& ansiName) {
    WholeValue value;
    std::uint32_t size = 0;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        value.error = registry.QueryValueEx(key, ansiName, &value.type, nullptr, &size);
        if (value.error != kErrorSuccess) break;
        // At least one byte, so that the read never turns into a size query.
        value.data.assign(std::max<std::uint32_t>(size, 1), 0);
        size = static_cast<std::uint32_t>(value.data.size());
        value.error = registry.QueryValueEx(key, ansiName, &value.type, value.data.data(), &size);
        if (value.error != kErrorMoreData) break;
    }
    if (value.error == kErrorSuccess) {
        value.data.resize(size);
    } else {
        value.data.clear();
    }
    return value;
}

std::int64_t ForEachSubkeyName(const Services& services, KeyHandle key, const NameVisitor& visit) {
    const NameReader readName = [&](std::uint32_t index, std::string& buffer) {
        // Enumerate reuses one buffer, so it is refilled for each index and nothing of a longer
        // earlier name remains.
        buffer.assign(kKeyNameBufferBytes, ' ');
        return services.registry.EnumKey(key, index, buffer.data(), kKeyNameBufferBytes);
    };
    return Enumerate(services, readName, visit);
}

std::int64_t ForEachValueName(const Services& services, KeyHandle key, const NameVisitor& visit) {
    // Every call gets a buffer of spaces: the whole buffer the first time, then the bytes
    // that the last name and its NUL took are spaced again, not all 32 KB.
    std::uint32_t written = kValueNameBufferBytes;
    const NameReader readName = [&](std::uint32_t index, std::string& buffer) {
        if (buffer.empty()) {
            buffer.assign(kValueNameBufferBytes, ' ');
        } else {
            std::fill_n(buffer.begin(), written, ' ');
        }
        std::uint32_t length = kValueNameBufferBytes;
        std::uint32_t type = 0;
        std::uint32_t dataSize = 0;
        const ErrorCode error =
            services.registry.EnumValue(key, index, buffer.data(), length, &type, &dataSize);
        written = error == kErrorSuccess ? std::min(length + 1, kValueNameBufferBytes)
                                         : kValueNameBufferBytes;
        return error;
    };
    return Enumerate(services, readName, visit);
}

std::int32_t ListingResult(std::int64_t count) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(count - 1, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace tolvex
