#include "platform/win32/starter_console.h"

#include <string_view>

#include "platform/win32/scoped_win32.h"
#include "platform/win32/system_function.h"

#include <windows.h>

namespace tolvex {
namespace {

DWORD Length(std::wstring_view text) { return static_cast<DWORD>(text.size()); }

void WriteInCodePage(HANDLE output, std::wstring_view text) {
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    if (size <= 0) return;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    DWORD written = 0;
    WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// A program of the window subsystem gets no console of its own; it borrows its starter's
// for the one line, in Unicode, whatever the console's code page.
void WriteToStartersConsole(std::wstring_view text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    const ScopedHandle console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, 0, nullptr));
    if (console) {
        DWORD written = 0;
        WriteConsoleW(console.Get(), text.data(), Length(text), &written, nullptr);
    }
    FreeConsole();
}

}  // namespace

std::vector<std::wstring> ProgramArguments(const wchar_t* afterName) {
    std::vector<std::wstring> arguments;
    const std::wstring_view text = afterName == nullptr ? L"" : afterName;
    if (text.find_first_not_of(L" \t") == std::wstring_view::npos) return arguments;
    // Shell32 is loaded only for a start with arguments: importing it would load it, and
    // the DLLs it needs, into every start of the dialog.
    using Split = LPWSTR*(WINAPI*)(LPCWSTR, int*);
    const auto splitter = LoadSystemFunction<Split>(L"shell32.dll", "CommandLineToArgvW");
    int count = 0;
    LPWSTR* split = splitter == nullptr ? nullptr : splitter(GetCommandLineW(), &count);
    if (split == nullptr) {
        arguments.emplace_back(text);
        return arguments;
    }
    for (int index = 1; index < count; ++index) arguments.emplace_back(split[index]);
    LocalFree(static_cast<HLOCAL>(split));
    return arguments;
}

void WriteLineForStarter(const std::wstring& line) {
    const std::wstring text = line + L"\r\n";
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const DWORD type = KernelHandleValid(output) ? GetFileType(output) : FILE_TYPE_UNKNOWN;
    if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) {
        WriteInCodePage(output, text);
    } else {
        WriteToStartersConsole(text);
    }
}

}  // namespace tolvex
