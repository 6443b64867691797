#include "platform/win32/starter_console.h"

#include <string_view>

#include "platform/win32/scoped_win32.h"
#include "platform/win32/system_function.h"

#include <windows.h>

namespace tolvex {
namespace {

// The console of the process that started the program, for as long as this object lives;
// none when that process has none. A program of the window subsystem gets no console of
// its own; Wine attaches it to its starter's console from the start.
class StartersConsole {
public:
    StartersConsole()
        : attached_(AttachConsole(ATTACH_PARENT_PROCESS) != FALSE),
          outputCodePage_(GetConsoleOutputCP()) {}
    ~StartersConsole() {
        if (attached_) FreeConsole();
    }
    StartersConsole(const StartersConsole&) = delete;
    StartersConsole& operator=(const StartersConsole&) = delete;

    bool There() const { return outputCodePage_ != 0; }
    // The code page in which the console shows bytes, as "chcp" sets it.
    UINT OutputCodePage() const { return outputCodePage_; }

private:
    bool attached_;
    UINT outputCodePage_;
};

DWORD Length(std::wstring_view text) { return static_cast<DWORD>(text.size()); }

// What the standard output is: a console, a file, a pipe or a device such as NUL (a
// redirection), or nothing usable.
enum class OutputKind { None, Console, Redirected };

OutputKind KindOf(HANDLE output) {
    if (!KernelHandleValid(output) || GetFileType(output) == FILE_TYPE_UNKNOWN) {
        return OutputKind::None;
    }
    DWORD mode = 0;
    return GetConsoleMode(output, &mode) ? OutputKind::Console : OutputKind::Redirected;
}

void WriteInCodePage(HANDLE output, UINT codePage, std::wstring_view text) {
    const int size = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    if (size <= 0) return;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    DWORD written = 0;
    WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// Into a console the text goes as UTF-16, whatever its code page: every character shows.
void WriteToConsole(HANDLE console, std::wstring_view text) {
    DWORD written = 0;
    WriteConsoleW(console, text.data(), Length(text), &written, nullptr);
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

bool WriteLineForStarter(const std::wstring& line) {
    const std::wstring text = line + L"\r\n";
    const StartersConsole starters;
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    switch (KindOf(output)) {
        case OutputKind::Console:
            WriteToConsole(output, text);
            return true;
        case OutputKind::Redirected:
            // Read as the prompt's commands read it, in the code page of the console they run
            // in; without one, as UTF-8 with no byte-order mark.
            WriteInCodePage(output, starters.There() ? starters.OutputCodePage() : CP_UTF8, text);
            return true;
        case OutputKind::None:
            break;
    }
    if (!starters.There()) return false;
    const ScopedHandle console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, 0, nullptr));
    if (console) WriteToConsole(console.Get(), text);
    return static_cast<bool>(console);
}

}  // namespace tolvex
