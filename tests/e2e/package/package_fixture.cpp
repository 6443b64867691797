#include "tests/e2e/package/package_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/win32/scoped_win32.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

std::wstring FullPath(const std::wstring& path) {
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH) throw std::runtime_error("path too long");
    return std::wstring(full, length);
}

}  // namespace

std::wstring UnpackedFolder() {
    return FullPath(TestsDirectory() + L"\\" TOLVEX_UNPACKED_FROM_TESTS);
}

std::wstring BesideUnpackedFolder(const std::wstring& name) {
    return FullPath(UnpackedFolder() + L"\\..\\" + name);
}

std::wstring ReadmePath() { return FullPath(TestsDirectory() + L"\\" TOLVEX_README_FROM_TESTS); }

std::string ReadBytes(const std::wstring& path) {
    const ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return {};
    std::string bytes(static_cast<std::size_t>(GetFileSize(file.Get(), nullptr)), '\0');
    DWORD read = 0;
    ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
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
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.emplace_back(entry.cFileName);
    } while (FindNextFileW(search.Get(), &entry));
    std::sort(names.begin(), names.end());
    return names;
}

std::wstring FromUtf8(const std::string& bytes) {
    const int length = static_cast<int>(bytes.size());
    const int size =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), length, text.data(), size);
    return text;
}

DialogDriver PackageTest::StartDialog() {
    process_ = std::make_unique<InstallProcess>(UnpackedFolder() + L"\\Install.exe");
    HWND dialog = process_->WaitForDialog();
    EXPECT_NE(dialog, nullptr) << "the dialog did not come up";
    return DialogDriver(dialog, process_->Id());
}

bool NoCommandKeyLeft() {
    for (int command = 1; command <= 5; ++command) {
        for (const Target target : {Target::Files, Target::Folders}) {
            if (KeyExists(CommandKey(target, command))) return false;
        }
    }
    return true;
}

}  // namespace tolvex::e2e
