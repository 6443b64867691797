// Helpers of the registry and helper-module tests: raw values set through the registry
// interface, and platform parts that fail by throwing.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/ansi_codec.h"
#include "platform/file_system.h"
#include "platform/number_parser.h"
#include "platform/registry.h"

namespace tolvex::testing {

// Sets root\path's value to raw bytes, creating the key first; throws when it cannot.
inline void SetRawValue(Registry& registry, const AnsiCodec& ansi, RootKey root,
                        const std::wstring& path, const std::wstring& name, std::uint32_t type,
                        const std::string& bytes) {
    KeyHandle key = 0;
    std::uint32_t disposition = 0;
    // A failure throws before there is a handle to close. The disposition is required by the call
    // but not used, since a new key and an existing one serve equally well.
    if (registry.CreateKeyEx(root, ansi.ToAnsi(path), "", kRegOptionNonVolatile, kKeyAllAccess, key,
                             disposition) != kErrorSuccess) {
        throw std::runtime_error("cannot create a test key");
    }
    // The bytes are stored exactly as given, with no NUL added. A caller that wants a terminated
    // string must put the NUL into bytes, and one that wants a malformed value can leave it out.
    const ErrorCode set = registry.SetValueEx(key, ansi.ToAnsi(name), type,
                                              reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              static_cast<std::uint32_t>(bytes.size()));
    // Closed before the result is looked at, so that a failed write does not leave the handle open
    // when the exception goes out.
    registry.CloseKey(key);
    if (set != kErrorSuccess) throw std::runtime_error("cannot set a test value");
}

class ThrowingNumberParser final : public NumberParser {
public:
    // Throws for any text, unlike an ordinary failed parse, which the optional result can report.
    std::optional<std::int32_t> ParseInt32(std::wstring_view) const override {
        throw std::runtime_error("conversion failed");
    }
};

// Throws even from the calls that could report failure through their result, so the code under
// test meets an exception at its first use of the file system.
class ThrowingFileSystem final : public FileSystem {
public:
    bool PathExists(const std::string&) const override { throw Failure(); }
    std::optional<std::uint32_t> ReadAttributes(const std::string&) const override {
        throw Failure();
    }
    bool WriteAttributes(const std::string&, std::uint32_t) override { throw Failure(); }
    ErrorCode ReadAll(const std::string&, std::string&) const override { throw Failure(); }
    ErrorCode WriteAll(const std::string&, const std::string&) override { throw Failure(); }

private:
    // Builds the exception and leaves the throw to the callers, so that their bodies need no
    // return value.
    static std::runtime_error Failure() { return std::runtime_error("file system failed"); }
};

}  // namespace tolvex::testing
