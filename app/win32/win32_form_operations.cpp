// The operations of the Form interface on the controls' windows and the pop-up menu.
#include "app/win32/win32_form.h"

#include "app/win32/win32_controls.h"
#include "app/win32/win32_controls_ids.h"
#include "app/win32/win32_form_control.h"
#include "platform/win32/modal_loan.h"

#include <windows.h>

#include <commctrl.h>

namespace tolvex {

// A control with a window of its own is enabled directly; an id without one is taken for an entry
// of the pop-up menu.
void Win32Form::SetEnabled(ControlId control, bool enabled) {
    if (HWND window = WindowOf(control)) {
        // A control that loses the focus by being disabled hands it to the next one.
        if (!enabled && GetFocus() == window) {
            SetFocus(GetNextDlgTabItem(window_.Get(), window, FALSE));
        }
        EnableWindow(window, enabled ? TRUE : FALSE);
    } else if (menu_) {
        EnableMenuItem(menu_.Get(), static_cast<UINT>(ControlWindowId(control)),
                       MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    }
}

// IsWindowEnabled looks at the control's own state, so the answer stays the same while HoldInput
// has the whole form disabled.
bool Win32Form::Enabled(ControlId control) const {
    if (HWND window = WindowOf(control)) return IsWindowEnabled(window) != FALSE;
    if (!menu_) return false;
    const UINT state =
        GetMenuState(menu_.Get(), static_cast<UINT>(ControlWindowId(control)), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & MF_GRAYED) == 0;
}

void Win32Form::SetText(ControlId control, const std::wstring& text) {
    HWND window = WindowOf(control);
    if (window == nullptr) return;
    SetWindowTextW(window, text.c_str());
    const Control* found = Find(control);
    // New text can need another size. SizeToText is called here only when RealizeFont returns
    // false.
    if (found != nullptr && SizesToText(found->layout) && !RealizeFont(*found)) {
        SizeToText(found->window);
    }
}

std::wstring Win32Form::Text(ControlId control) const {
    HWND window = WindowOf(control);
    return window != nullptr ? WindowText(window) : std::wstring();
}

// Position comes from the layout in twips. Width and height do too, unless the control sizes to
// its text: then its real window is measured and converted back at the current DPI.
TwipsRect Win32Form::Bounds(ControlId control) const {
    const Control* found = Find(control);
    if (found == nullptr) return {};
    TwipsRect bounds = found->layout.bounds;
    if (found->window != nullptr && SizesToText(found->layout)) {
        // The font must be in place before measuring, since the window's size depends on it.
        RealizeFont(*found);
        RECT pixels{};
        GetWindowRect(found->window, &pixels);
        bounds.width = PixelsToTwips(pixels.right - pixels.left, Dpi());
        bounds.height = PixelsToTwips(pixels.bottom - pixels.top, Dpi());
    }
    return bounds;
}

void Win32Form::SetMenuChecked(ControlId entry, bool checked) {
    if (!menu_) return;
    CheckMenuItem(menu_.Get(), static_cast<UINT>(ControlWindowId(entry)),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool Win32Form::MenuChecked(ControlId entry) const {
    if (!menu_) return false;
    const UINT state =
        GetMenuState(menu_.Get(), static_cast<UINT>(ControlWindowId(entry)), MF_BYCOMMAND);
    // GetMenuState returns -1 for an entry that is not there. All its bits are set, so without the
    // first test a missing entry would count as checked.
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

void Win32Form::PopupMenu(ControlId menu, int leftTwips, int topTwips) {
    const Control* found = Find(menu);
    if (!window_ || !menu_ || found == nullptr || found->layout.kind != ControlKind::Menu) return;
    POINT point{TwipsToPixels(leftTwips, Dpi()), TwipsToPixels(topTwips, Dpi())};
    ClientToScreen(window_.Get(), &point);
    // The menu closes at once unless its owner is in the foreground.
    SetForegroundWindow(window_.Get());
    const int chosen = TrackMenu(point);
    PostMessageW(window_.Get(), WM_NULL, 0, 0);
    if (chosen != 0 && IsControlWindowId(chosen) && events_ != nullptr) {
        events_->OnClick(ControlFromWindowId(chosen));
    }
}

int Win32Form::TrackMenu(POINT point) const {
    const ModalLoan loan(window_.Get(), focusBeforeHold_);
    return static_cast<int>(TrackPopupMenu(menu_.Get(), TPM_RETURNCMD | TPM_LEFTALIGN, point.x,
                                           point.y, 0, window_.Get(), nullptr));
}

void Win32Form::Close() {
    // Destroys the window directly without WM_CLOSE, so a handler can close the form even while
    // input is held. OnDestroy has run by the time the call returns.
    if (window_) DestroyWindow(window_.Get());
}

std::vector<FormControl*> Win32Form::Controls() {
    std::vector<FormControl*> result;
    result.reserve(controls_.size());
    // The pointers are borrowed: controls_ keeps ownership, so they last only as long as its
    // elements.
    for (const auto& control : controls_) result.push_back(control.get());
    return result;
}

}  // namespace tolvex
