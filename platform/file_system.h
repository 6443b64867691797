// What the modules use of the file system. Paths are bytes in the ANSI code page, with
// backslashes between folder names.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/types.h"

namespace tolvex {

class AnsiCodec;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // PathFileExistsA: a file or folder of that path exists.
    virtual bool PathExists(const std::string& path) const = 0;
    // The path's attribute bits, or no value when they cannot be read.
    virtual std::optional<std::uint32_t> ReadAttributes(const std::string& path) const = 0;
    virtual bool WriteAttributes(const std::string& path, std::uint32_t attributes) = 0;
    // The whole content of a file as bytes; 0 or the platform's error code.
    virtual ErrorCode ReadAll(const std::string& path, std::string& bytes) const = 0;
    // Creates or empties the file and writes the bytes; 0 or the platform's error code.
    virtual ErrorCode WriteAll(const std::string& path, const std::string& bytes) = 0;
};

// The file system of the system this build runs on.
std::unique_ptr<FileSystem> MakeSystemFileSystem(const AnsiCodec& codec);

}  // namespace tolvex
