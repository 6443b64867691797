#include "tests/e2e/driver/own_console.h"

#include <stdexcept>

#include "platform/win32/scoped_win32.h"

namespace tolvex::e2e {

OwnConsole::OwnConsole(UINT outputCodePage)
    : input_(GetStdHandle(STD_INPUT_HANDLE)),
      output_(GetStdHandle(STD_OUTPUT_HANDLE)),
      error_(GetStdHandle(STD_ERROR_HANDLE)) {
    // Wine gives a console program started without a terminal a console of no use.
    FreeConsole();
    if (!AllocConsole()) throw std::runtime_error("no console");
    ShowWindow(GetConsoleWindow(), SW_HIDE);
    SetConsoleOutputCP(outputCodePage);
}

OwnConsole::~OwnConsole() {
    FreeConsole();
    SetStdHandle(STD_INPUT_HANDLE, input_);
    SetStdHandle(STD_OUTPUT_HANDLE, output_);
    SetStdHandle(STD_ERROR_HANDLE, error_);
}

std::wstring OwnConsole::Cells() const {
    const ScopedHandle screen(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, 0, nullptr));
    CONSOLE_SCREEN_BUFFER_INFO buffer{};
    if (!screen || !GetConsoleScreenBufferInfo(screen.Get(), &buffer)) return L"";
    std::wstring cells(static_cast<std::size_t>(buffer.dwSize.X) * buffer.dwSize.Y, L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen.Get(), cells.data(), static_cast<DWORD>(cells.size()),
                                COORD{0, 0}, &read);
    cells.resize(read);
    return cells;
}

}  // namespace tolvex::e2e
