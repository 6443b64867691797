#include "tests/e2e/package/package_fixture.h"

#include <stdexcept>

#include <windows.h>

namespace tolvex::e2e {
namespace {

std::wstring FullPath(const std::wstring& path) {
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    // The call returns 0 on failure and the needed size when the buffer is too small, so the
    // longest path accepted has 259 characters.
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

std::wstring SourceFile(const std::wstring& path) {
    return FullPath(TestsDirectory() + L"\\" TOLVEX_SOURCE_FROM_TESTS L"\\" + path);
}

std::wstring MsiFolder() { return FullPath(TestsDirectory() + L"\\" TOLVEX_MSI_FROM_TESTS); }

std::wstring FromUtf8(const std::string& bytes) {
    const int length = static_cast<int>(bytes.size());
    // Invalid bytes make this return 0, which is how the result becomes empty.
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
