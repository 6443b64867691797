// The file system of the Windows build: the shell's PathFileExistsA, the file attribute
// calls and whole-file reads and writes with CreateFileA, with GetLastError's codes.
#include "platform/file_system.h"

#include <algorithm>
#include <utility>

#include "platform/win32/scoped_win32.h"
#include "platform/win32/system_function.h"

#include <windows.h>

namespace tolvex {
namespace {

// Must run directly after the failed call, as a later API call may replace the code. In a return
// statement it is evaluated before the ScopedHandle is destroyed.
ErrorCode LastError() { return static_cast<ErrorCode>(GetLastError()); }

using PathFileExistsFunction = BOOL(WINAPI*)(LPCSTR);

// PathFileExistsA where every process has it loaded already: KernelBase holds it since
// Windows 8, and SHLWAPI passes its own on to it there. Only an older system loads SHLWAPI
// for it. Nothing is loaded with the process, so start-up loads the DLLs that any dialog
// program loads.
PathFileExistsFunction PathFileExistsCall() {
    const auto loaded =
        LoadSystemFunction<PathFileExistsFunction>(L"kernelbase.dll", "PathFileExistsA");
    if (loaded != nullptr) return loaded;
    return LoadSystemFunction<PathFileExistsFunction>(L"shlwapi.dll", "PathFileExistsA");
}

class Win32FileSystem final : public FileSystem {
public:
    bool PathExists(const std::string& path) const override {
        static const PathFileExistsFunction exists = PathFileExistsCall();
        return exists != nullptr && exists(path.c_str()) != FALSE;
    }

    std::optional<std::uint32_t> ReadAttributes(const std::string& path) const override {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        // Every failure gives no value, whether the path is missing or access is denied.
        if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
        return attributes;
    }

    bool WriteAttributes(const std::string& path, std::uint32_t attributes) override {
        return SetFileAttributesA(path.c_str(), attributes) != FALSE;
    }

    // Read in one piece of the file's size, and on while the file grows meanwhile.
    ErrorCode ReadAll(const std::string& path, std::string& bytes) const override {
        const ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!file) return LastError();
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(file.Get(), &size)) return LastError();
        std::string content(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
        std::size_t filled = 0;
        DWORD got = 0;
        do {
            if (filled == content.size()) content.resize(content.size() * 2);
            const DWORD room =
                static_cast<DWORD>(std::min<std::size_t>(content.size() - filled, 1u << 30));
            if (!ReadFile(file.Get(), content.data() + filled, room, &got, nullptr)) {
                return LastError();
            }
            filled += got;
        } while (got > 0);
        content.resize(filled);
        bytes = std::move(content);
        return kErrorSuccess;
    }

    // An existing file is opened and cut behind the new bytes, not created again, which
    // CreateFileA refuses for a hidden file; it keeps its attributes.
    ErrorCode WriteAll(const std::string& path, const std::string& bytes) override {
        const ScopedHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return LastError();
        std::size_t written = 0;
        while (written < bytes.size()) {
            const DWORD chunk =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 20));
            DWORD put = 0;
            if (!WriteFile(file.Get(), bytes.data() + written, chunk, &put, nullptr)) {
                return LastError();
            }
            written += put;
        }
        return SetEndOfFile(file.Get()) ? kErrorSuccess : LastError();
    }
};

}  // namespace

std::unique_ptr<FileSystem> MakeSystemFileSystem(const AnsiCodec&) {
    return std::make_unique<Win32FileSystem>();
}

}  // namespace tolvex
