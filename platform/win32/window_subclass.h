// A window's messages seen by a handler of ours before the window's own procedure: any
// number of handlers on one window, chained in front of the procedure that the window had
// when the first one came; a subclass that other code puts on top later still chains.
#pragma once

#include <memory>
#include <optional>

#include <windows.h>

namespace tolvex {

// What a subclass does with its window's messages: the answer to a message that it
// answers itself, or none to pass the message on to the window's own procedure.
class WindowSubclass {
public:
    WindowSubclass() = default;
    WindowSubclass(const WindowSubclass&) = delete;
    WindowSubclass& operator=(const WindowSubclass&) = delete;
    virtual ~WindowSubclass() = default;

    virtual std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) = 0;
};

// The subclass sees the window's messages from here on. The window holds it and deletes
// it after its last message; false, the subclass deleted, when the window cannot take it.
bool Subclass(HWND window, std::unique_ptr<WindowSubclass> subclass);

}  // namespace tolvex
