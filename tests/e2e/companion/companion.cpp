// Stand-in for the companion program Tolvex.Dll in the end-to-end tests: records the
// arguments it was started with, UTF-8, one per line, in the file that
// TOLVEX_COMPANION_ARGS names, or else in Tolvex.args beside itself.
#include <string>

#include <windows.h>

#include <shellapi.h>

namespace {

std::wstring OutputPath() {
    wchar_t named[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"TOLVEX_COMPANION_ARGS", named, MAX_PATH);
    if (length > 0 && length < MAX_PATH) return named;
    wchar_t self[MAX_PATH];
    const DWORD selfLength = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, selfLength);
    path.resize(path.find_last_of(L'\\') + 1);
    return path + L"Tolvex.args";
}

std::string ToUtf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string lines;
    for (int index = 1; arguments != nullptr && index < count; ++index) {
        lines += ToUtf8(arguments[index]) + "\n";
    }
    LocalFree(arguments);
    HANDLE file = CreateFileW(OutputPath().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
