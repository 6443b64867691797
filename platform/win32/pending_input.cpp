/*
 * Removes waiting input in three passes, since a PeekMessageW filter spans one range: keys,
 * client-area mouse, then non-client mouse.
 */
#include "platform/win32/pending_input.h"

#include <windows.h>

namespace tolvex {

void DropPendingInput() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
    while (PeekMessageW(&message, nullptr, WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK, PM_REMOVE)) {
    }
}

}  // namespace tolvex
