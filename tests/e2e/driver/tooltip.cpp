/*
 * Finds the visible tooltip of another process and reads its text through a buffer in that
 * process, where the tooltip can follow the pointers.
 */
#include "tests/e2e/driver/tooltip.h"

#include "tests/e2e/driver/remote_buffer.h"
#include "tests/e2e/driver/windows_of_process.h"

#include <commctrl.h>

namespace tolvex::e2e {

HWND ShownTooltip(DWORD processId) {
    for (HWND window : TopLevelWindows(processId, TOOLTIPS_CLASSW)) {
        if (IsWindowVisible(window)) return window;
    }
    return nullptr;
}

std::wstring TooltipText(HWND tooltip, DWORD processId) {
    constexpr std::size_t kCapacity = 80;  // what the tooltip fills at most
    RemoteBuffer buffer(processId, sizeof(TOOLINFOW) + kCapacity * sizeof(wchar_t));
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The text lies directly behind the structure in the buffer, so the later read starts at the
    // same offset.
    tool.lpszText = buffer.At<wchar_t>(sizeof tool);
    buffer.Write(0, &tool, sizeof tool);
    // Zero means that there is no current tool.
    if (SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(buffer.Address())) ==
        0) {
        return {};
    }
    wchar_t text[kCapacity] = {};
    buffer.Read(sizeof tool, text, sizeof text);
    text[kCapacity - 1] = L'\0';
    return text;
}

}  // namespace tolvex::e2e
