/*
 * Gives a control its tooltip by subclassing it. ControlTooltip watches the control's mouse
 * messages, makes the tooltip at the first WM_MOUSEMOVE and relays the mouse messages to it from
 * then on. It answers no message itself, so each one goes on to the control.
 */
#include "platform/win32/win32_tooltip.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/win32/window_subclass.h"

#include <commctrl.h>

namespace tolvex {
namespace {

HWND CreateTooltip(HWND window, HWND control, const std::wstring& text) {
    HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    if (tooltip == nullptr) return nullptr;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // uId holds a window handle, so the tool is the whole control and no rectangle has to follow
    // its size.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return tooltip;
}

// The tooltip learns where the pointer is from the control's mouse messages.
void Relay(HWND tooltip, HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    // The position packs two signed 16-bit screen coordinates. The casts to short keep the sign on
    // a monitor left of the primary one: 0xFFF6 is -10, not 65526.
    const DWORD position = GetMessagePos();
    MSG relayed{control,
                message,
                wParam,
                lParam,
                static_cast<DWORD>(GetMessageTime()),
                {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))}};
    SendMessageW(tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

// The tooltip goes with the window that it belongs to.
class ControlTooltip : public WindowSubclass {
public:
    ControlTooltip(HWND window, std::wstring text) : window_(window), text_(std::move(text)) {}

    std::optional<LRESULT> OnMessage(HWND control, UINT message, WPARAM wParam,
                                     LPARAM lParam) override {
        if (message < WM_MOUSEFIRST || message > WM_MOUSELAST) return std::nullopt;
        // If making the tooltip fails, the handle stays null and the next move tries again.
        if (tooltip_ == nullptr && message == WM_MOUSEMOVE) {
            tooltip_ = CreateTooltip(window_, control, text_);
        }
        if (tooltip_ != nullptr) Relay(tooltip_, control, message, wParam, lParam);
        return std::nullopt;
    }

private:
    HWND window_;
    std::wstring text_;
    // Not destroyed here: it is a popup owned by window_, and Windows destroys it with its owner.
    HWND tooltip_ = nullptr;
};

}  // namespace

void AddTooltip(HWND window, HWND control, std::wstring text) {
    if (window == nullptr) return;
    // A control that cannot be subclassed simply gets no tooltip.
    Subclass(control, std::make_unique<ControlTooltip>(window, std::move(text)));
}

}  // namespace tolvex
