// The window procedure of the form: one small handler per message.
#include "app/win32/win32_form.h"

#include "app/win32/win32_controls.h"
#include "app/win32/win32_controls_ids.h"
#include "app/win32/win32_form_control.h"

#include <windows.h>

#include <commctrl.h>

namespace tolvex {

// Recovers the form behind a window handle and passes it each message. The pointer comes in as the
// creation parameter with WM_NCCREATE and is kept in the window's user data from then until
// WM_NCDESTROY clears it.
LRESULT CALLBACK Win32Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form =
            static_cast<Win32Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // The handle is stored here, before CreateWindowExW returns, so that handlers which run
        // during creation can already use window_.
        form->window_.Reset(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Windows sends some messages, such as WM_GETMINMAXINFO, before WM_NCCREATE, when no form is
    // attached yet.
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return form->HandleMessage(window, message, wParam, lParam);
}

LRESULT Win32Form::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // A control's notification carries its window in lParam. Zero means a menu, an
            // accelerator or the dialog keys, where Escape arrives as IDCANCEL.
            if (lParam != 0) return OnCommand(wParam);
            if (LOWORD(wParam) == IDCANCEL) return OnCancel();
            break;
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_HELP:
            return OnHelp(*reinterpret_cast<const HELPINFO*>(lParam));
        case WM_DPICHANGED:
            return OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        case DM_GETDEFID:
            return OnGetDefaultId();
        case WM_CLOSE:
            // A close asked for while a handler runs (Alt+F4, another program's close) is
            // dropped, as by a window disabled under a modal box: the handler ends first.
            if (inputHeld_) return 0;
            break;
        case WM_DESTROY:
            return OnDestroy();
        case WM_NCDESTROY:
            // WM_NCDESTROY is the window's last message; with the pointer cleared, nothing can
            // reach the form through this handle any more.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32Form::OnCommand(WPARAM wParam) {
    const int id = LOWORD(wParam);
    // The high word is the notification code, so a button's focus or paint notices stop here and
    // only a click goes on.
    if (HIWORD(wParam) != BN_CLICKED || !IsControlWindowId(id)) return 0;
    const Control* control = Find(ControlFromWindowId(id));
    if (control != nullptr && control->layout.kind == ControlKind::Button && events_ != nullptr) {
        events_->OnClick(control->layout.id);
    }
    return 0;
}

LRESULT Win32Form::OnCancel() {
    if (events_ != nullptr) events_->OnClick(ControlId::comExit);
    return 0;
}

LRESULT Win32Form::OnNotify(const NMHDR& header) {
    if (list_ && header.idFrom == static_cast<UINT_PTR>(ControlWindowId(ControlId::lstInstalls))) {
        list_->OnNotify(header);
    }
    return 0;
}

LRESULT Win32Form::OnHelp(const HELPINFO& help) {
    OpenHelpTopic(window_.Get(), app_.HelpFile(), static_cast<int>(help.dwContextId));
    return TRUE;
}

LRESULT Win32Form::OnDpiChanged(UINT /*dpi*/, const RECT& suggested) {
    // The window takes the suggested rectangle first, and the controls are placed in it
    // afterwards.
    SetWindowPos(window_.Get(), nullptr, suggested.left, suggested.top,
                 suggested.right - suggested.left, suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceControls();
    return 0;
}

// Answers the dialog manager's question of which button Enter presses: the focused one, if it is a
// push button. Zero, without DC_HASDEFID, says that there is none.
LRESULT Win32Form::OnGetDefaultId() const {
    HWND focus = GetFocus();
    if (focus == nullptr || GetParent(focus) != window_.Get()) return 0;
    const LRESULT code = SendMessageW(focus, WM_GETDLGCODE, 0, 0);
    if ((code & DLGC_UNDEFPUSHBUTTON) == 0) return 0;
    return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
}

LRESULT Win32Form::OnDestroy() {
    closed_ = true;
    // The window is already being destroyed, so the handle is given up, not destroyed again; later
    // tests of window_, as in Close, then find none.
    window_.Release();
    PostQuitMessage(0);
    return 0;
}

}  // namespace tolvex
