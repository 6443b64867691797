#include "app/win32/win32_controls.h"

#include <algorithm>

#include "app/win32/win32_controls_ids.h"

#include <windows.h>

#include <commctrl.h>

namespace tolvex {
namespace {

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

WindowKind KindOf(ControlKind kind) {
    constexpr DWORD common = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (kind) {
        case ControlKind::Button:
            return {L"BUTTON", common | BS_PUSHBUTTON, 0};
        case ControlKind::CheckList:
            return {WC_LISTVIEWW,
                    common | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
                        LVS_SHOWSELALWAYS,
                    WS_EX_CLIENTEDGE};
        case ControlKind::Frame:
            return {L"BUTTON", common | BS_GROUPBOX, 0};
        case ControlKind::Label:
            // SS_NOPREFIX shows an ampersand in the text as it is instead of underlining the next
            // letter.
            return {L"STATIC", common | SS_LEFT | SS_NOPREFIX, 0};
        default:
            return {L"STATIC", common, 0};
    }
}

}  // namespace

TwipsRect ClientBounds(const ControlLayout& control, const std::vector<ControlLayout>& layout) {
    TwipsRect bounds = control.bounds;
    if (control.parent == ControlId::Fmain) return bounds;
    const auto parent = std::find_if(layout.begin(), layout.end(), [&](const ControlLayout& c) {
        return c.id == control.parent;
    });
    // One level of nesting is resolved, taking the frame's own bounds as relative to the client
    // area. A control at left 120, top 240 in a frame at 600, 360 lands at 720, 600.
    if (parent != layout.end() && parent->kind == ControlKind::Frame) {
        bounds.left += parent->bounds.left;
        bounds.top += parent->bounds.top;
    }
    return bounds;
}

bool SizesToText(const ControlLayout& control) {
    return control.kind == ControlKind::Label && control.parent == ControlId::Fmain;
}

HWND CreateControlWindow(HWND parent, const ControlLayout& control, const RECT& pixels) {
    const WindowKind kind = KindOf(control.kind);
    const DWORD tabStop = control.tabOrder >= 0 && control.kind != ControlKind::Frame &&
                                  control.kind != ControlKind::Label
                              ? WS_TABSTOP
                              : 0;
    HWND window = CreateWindowExW(
        kind.exStyle, kind.className, control.caption.c_str(), kind.style | tabStop, pixels.left,
        pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlWindowId(control.id))),
        GetModuleHandleW(nullptr), nullptr);
    if (window != nullptr && control.helpTopic != 0) {
        SetWindowContextHelpId(window, static_cast<DWORD>(control.helpTopic));
    }
    if (window != nullptr && control.elevates) SendMessageW(window, BCM_SETSHIELD, 0, TRUE);
    return window;
}

}  // namespace tolvex
