#include "platform/win32/win32_tooltip.h"

#include <memory>
#include <utility>

#include <commctrl.h>

namespace tolvex {
namespace {

constexpr wchar_t kProperty[] = L"Tolvex.Tooltip";

struct ControlTooltip {
    WNDPROC previous;
    HWND window;
    std::wstring text;
    HWND tooltip = nullptr;
};

HWND CreateTooltip(const ControlTooltip& tip, HWND control) {
    HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, tip.window, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    if (tooltip == nullptr) return nullptr;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = tip.window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(tip.text.c_str());
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return tooltip;
}

// The tooltip learns where the pointer is from the control's mouse messages.
void Relay(HWND tooltip, HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const DWORD position = GetMessagePos();
    MSG relayed{control,
                message,
                wParam,
                lParam,
                static_cast<DWORD>(GetMessageTime()),
                {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))}};
    SendMessageW(tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

LRESULT CALLBACK TooltipControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* tip = static_cast<ControlTooltip*>(GetPropW(control, kProperty));
    if (tip == nullptr) return DefWindowProcW(control, message, wParam, lParam);
    const WNDPROC previous = tip->previous;
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        if (tip->tooltip == nullptr && message == WM_MOUSEMOVE) {
            tip->tooltip = CreateTooltip(*tip, control);
        }
        if (tip->tooltip != nullptr) Relay(tip->tooltip, control, message, wParam, lParam);
    } else if (message == WM_NCDESTROY) {
        // The last message of the control; the tooltip goes with the window it belongs to.
        const std::unique_ptr<ControlTooltip> owned(tip);
        RemovePropW(control, kProperty);
    }
    return CallWindowProcW(previous, control, message, wParam, lParam);
}

}  // namespace

void AddTooltip(HWND window, HWND control, std::wstring text) {
    if (window == nullptr || control == nullptr || GetPropW(control, kProperty) != nullptr) {
        return;
    }
    auto tip = std::make_unique<ControlTooltip>(ControlTooltip{nullptr, window, std::move(text)});
    tip->previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC));
    if (!SetPropW(control, kProperty, tip.get())) return;
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TooltipControlProc));
    // The control holds it from here on, until its last message.
    static_cast<void>(tip.release());
}

}  // namespace tolvex
