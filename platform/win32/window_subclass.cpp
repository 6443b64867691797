#include "platform/win32/window_subclass.h"

#include <algorithm>
#include <vector>

namespace tolvex {
namespace {

// A window whose procedure is ours: its subclasses, the oldest first, and the procedure
// that it had before.
struct SubclassedWindow {
    HWND window = nullptr;
    WNDPROC original = nullptr;
    std::vector<std::unique_ptr<WindowSubclass>> subclasses;
};

// Kept in the process and looked up by window, so that a message costs no call outside
// it: the common controls' subclassing reads a window property for every message, which
// under Wine is a round trip to the server, several per message sent to a control. A
// message handler may destroy its window, so a message holds the entry it works on.
std::vector<std::shared_ptr<SubclassedWindow>>& Subclassed() {
    static std::vector<std::shared_ptr<SubclassedWindow>> windows;
    return windows;
}

std::shared_ptr<SubclassedWindow> Find(HWND window) {
    const auto& windows = Subclassed();
    const auto found = std::find_if(windows.begin(), windows.end(), [window](const auto& entry) {
        return entry->window == window;
    });
    return found == windows.end() ? nullptr : *found;
}

void Forget(HWND window) {
    auto& windows = Subclassed();
    std::erase_if(windows, [window](const auto& entry) { return entry->window == window; });
}

LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::shared_ptr<SubclassedWindow> entry = Find(window);
    if (!entry) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The window's last message: its subclasses go with it, after its own procedure.
        Forget(window);
        return CallWindowProcW(entry->original, window, message, wParam, lParam);
    }
    // The newest subclass sees each message first. One that a handler adds meanwhile
    // sees the next message.
    for (std::size_t index = entry->subclasses.size(); index-- > 0;) {
        if (const std::optional<LRESULT> answer =
                entry->subclasses[index]->OnMessage(window, message, wParam, lParam)) {
            return *answer;
        }
    }
    return CallWindowProcW(entry->original, window, message, wParam, lParam);
}

}  // namespace

bool Subclass(HWND window, std::unique_ptr<WindowSubclass> subclass) {
    if (window == nullptr || subclass == nullptr) return false;
    if (const std::shared_ptr<SubclassedWindow> entry = Find(window)) {
        entry->subclasses.push_back(std::move(subclass));
        return true;
    }
    SetLastError(ERROR_SUCCESS);
    const auto original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
    if (original == nullptr && GetLastError() != ERROR_SUCCESS) return false;
    auto entry = std::make_shared<SubclassedWindow>();
    entry->window = window;
    entry->original = original;
    entry->subclasses.push_back(std::move(subclass));
    Subclassed().push_back(std::move(entry));
    return true;
}

}  // namespace tolvex
