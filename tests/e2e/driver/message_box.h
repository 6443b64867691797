// The message boxes of another process: their text, title and icon, and their OK.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "tests/e2e/driver/wait.h"

namespace tolvex::e2e {

enum class BoxIcon { None, Error, Information };

struct MessageBoxView {
    HWND window;
    std::wstring title;
    std::wstring text;
    BoxIcon icon;
};

// The shown message boxes of the process.
std::vector<HWND> MessageBoxes(DWORD processId);
// The first message box of the process once one is shown; no value after the timeout.
std::optional<MessageBoxView> WaitForMessageBox(
    DWORD processId, std::chrono::milliseconds timeout = kDefaultTimeout);
MessageBoxView ReadMessageBox(HWND box);
// Presses the box's OK button.
void PressOk(HWND box);

}  // namespace tolvex::e2e
