// The file system of the native build over POSIX calls. Paths arrive as code page 932
// bytes with backslashes; they are converted to UTF-8 with '/' through wide text, so a
// trail byte 0x5C of a double-byte character is never taken for a separator.
//
// Attributes: DIRECTORY comes from the file type and READONLY from the owner's write
// permission of a file. The other bits (HIDDEN, SYSTEM, ARCHIVE, ...) are kept in the extended
// attribute "user.tolvex.attributes" as decimal text. A path without it reads as a fresh
// Windows file does: ARCHIVE for a file, DIRECTORY alone for a folder. Where the file
// system keeps no extended attributes, a write of bits other than those defaults fails.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string>

#include "platform/ansi_codec.h"
#include "platform/file_system.h"

namespace tolvex {
namespace {

constexpr const char* kAttributesName = "user.tolvex.attributes";
constexpr std::uint32_t kStatBits = kFileAttributeDirectory | kFileAttributeReadOnly;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Windows error codes of the failures below beyond those of platform/types.h.
constexpr ErrorCode kErrorTooManyOpenFiles = 4;
constexpr ErrorCode kErrorWriteProtect = 19;
constexpr ErrorCode kErrorGenFailure = 31;
constexpr ErrorCode kErrorDiskFull = 112;
constexpr ErrorCode kErrorFilenameTooLong = 206;

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The Windows error of a failed open: a missing file in an existing folder is
// FILE_NOT_FOUND, anything missing on the way to it PATH_NOT_FOUND.
ErrorCode OpenError(int error, const std::string& path) {
    switch (error) {
        case ENOENT:
            return IsFolder(ParentOf(path)) ? kErrorFileNotFound : kErrorPathNotFound;
        case ENOTDIR:
            return kErrorPathNotFound;
        case EACCES:
        case EPERM:
        case EISDIR:
            return kErrorAccessDenied;
        case EROFS:
            return kErrorWriteProtect;
        case ENOSPC:
            return kErrorDiskFull;
        case EMFILE:
        case ENFILE:
            return kErrorTooManyOpenFiles;
        case ENAMETOOLONG:
            return kErrorFilenameTooLong;
        default:
            return kErrorGenFailure;
    }
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::optional<std::uint32_t> StoredBits(const std::string& path) {
    char text[16];
    const ssize_t length = getxattr(path.c_str(), kAttributesName, text, sizeof text);
    if (length <= 0) return std::nullopt;
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text, text + length, bits);
    if (error != std::errc{} || end != text + length) return std::nullopt;
    return bits;
}

class PosixFileSystem final : public FileSystem {
public:
    explicit PosixFileSystem(const AnsiCodec& codec) : codec_(codec) {}

    bool PathExists(const std::string& path) const override {
        struct stat info {};
        return stat(NativePath(path).c_str(), &info) == 0;
    }

    std::optional<std::uint32_t> ReadAttributes(const std::string& path) const override {
        const std::string native = NativePath(path);
        struct stat info {};
        if (stat(native.c_str(), &info) != 0) return std::nullopt;
        const bool folder = S_ISDIR(info.st_mode);
        std::uint32_t bits = StoredBits(native).value_or(folder ? 0 : kFileAttributeArchive);
        if (folder) bits |= kFileAttributeDirectory;
        if (!folder && (info.st_mode & S_IWUSR) == 0) bits |= kFileAttributeReadOnly;
        return bits == 0 ? kFileAttributeNormal : bits;
    }

    bool WriteAttributes(const std::string& path, std::uint32_t attributes) override {
        const std::string native = NativePath(path);
        struct stat info {};
        if (stat(native.c_str(), &info) != 0) return false;
        const bool folder = S_ISDIR(info.st_mode);
        if (!folder && !SetWritable(native, info.st_mode, attributes)) return false;
        const std::uint32_t fromStat = folder ? kFileAttributeDirectory : kStatBits;
        return StoreBits(native, attributes & ~(fromStat | kFileAttributeNormal), folder);
    }

    ErrorCode ReadAll(const std::string& path, std::string& bytes) const override {
        const std::string native = NativePath(path);
        const Descriptor file(open(native.c_str(), O_RDONLY | O_CLOEXEC));
        if (file.get() < 0) return OpenError(errno, native);
        if (IsFolder(native)) return kErrorAccessDenied;
        std::string content;
        char block[4096];
        ssize_t got = 0;
        while ((got = read(file.get(), block, sizeof block)) > 0) {
            content.append(block, static_cast<std::size_t>(got));
        }
        if (got < 0) return OpenError(errno, native);
        bytes = std::move(content);
        return kErrorSuccess;
    }

    ErrorCode WriteAll(const std::string& path, const std::string& bytes) override {
        const std::string native = NativePath(path);
        const Descriptor file(open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        if (file.get() < 0) {
            return errno == ENOENT ? kErrorPathNotFound : OpenError(errno, native);
        }
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t put = write(file.get(), bytes.data() + written, bytes.size() - written);
            if (put < 0) return OpenError(errno, native);
            written += static_cast<std::size_t>(put);
        }
        return kErrorSuccess;
    }

private:
    // UTF-32 text converts to a path's UTF-8 whatever the process's locale.
    std::string NativePath(const std::string& path) const {
        std::u32string text;
        for (wchar_t c : codec_.FromAnsi(path)) {
            text += c == L'\\' ? U'/' : static_cast<char32_t>(c);
        }
        return std::filesystem::path(text).string();
    }

    // A file's READONLY bit is the lack of write permission.
    static bool SetWritable(const std::string& native, mode_t mode, std::uint32_t attributes) {
        const bool readOnly = (attributes & kFileAttributeReadOnly) != 0;
        const mode_t changed = readOnly ? mode & ~kWriteBits : mode | S_IWUSR;
        return chmod(native.c_str(), changed & 07777) == 0;
    }

    // Keeps the bits in the extended attribute; a file system without them can hold only
    // the bits a path without the attribute reads as.
    static bool StoreBits(const std::string& native, std::uint32_t bits, bool folder) {
        const std::string text = std::to_string(bits);
        if (setxattr(native.c_str(), kAttributesName, text.data(), text.size(), 0) == 0) {
            return true;
        }
        const std::uint32_t unmarked = folder ? 0 : kFileAttributeArchive;
        return (errno == ENOTSUP || errno == EPERM) && bits == unmarked;
    }

    const AnsiCodec& codec_;
};

}  // namespace

std::unique_ptr<FileSystem> MakeSystemFileSystem(const AnsiCodec& codec) {
    return std::make_unique<PosixFileSystem>(codec);
}

}  // namespace tolvex
