/*
 * Reads and writes whole files through Win32 handles, one call for each, and lists a folder's
 * plain files in sorted order, which gives folders with equal file names equal lists.
 */
#include "tests/e2e/driver/file_bytes.h"

#include <algorithm>
#include <stdexcept>

#include "platform/win32/scoped_win32.h"

#include <windows.h>

namespace tolvex::e2e {

std::string ReadBytes(const std::wstring& path) {
    const ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return {};
    std::string bytes(static_cast<std::size_t>(GetFileSize(file.Get(), nullptr)), '\0');
    DWORD read = 0;
    ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    // A short read must not leave zero bytes at the end; a failed one leaves the count at 0 and so
    // gives an empty string.
    bytes.resize(read);
    return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    const ScopedHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw std::runtime_error("cannot write a file");
    DWORD written = 0;
    WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::vector<std::wstring> FileNames(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    const ScopedFind search(FindFirstFileW((folder + L"\\*").c_str(), &entry));
    if (!search) return names;
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            names.emplace_back(entry.cFileName);
        }
    } while (FindNextFileW(search.Get(), &entry));
    // The find order depends on the file system, so sorting is what makes two listings comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tolvex::e2e
