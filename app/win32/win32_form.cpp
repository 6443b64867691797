#include "app/win32/win32_form.h"

#include <algorithm>
#include <climits>

#include "app/win32/win32_controls.h"
#include "app/win32/win32_controls_ids.h"
#include "app/win32/win32_form_control.h"
#include "platform/win32/accessible_name.h"
#include "platform/win32/win32_tooltip.h"

#include <windows.h>

#include <commctrl.h>

namespace tolvex {
namespace {

constexpr wchar_t kWindowClass[] = L"TolvexForm";
constexpr wchar_t kOwnerClass[] = L"TolvexFormOwner";
constexpr int kAppIconId = 1;  // the icon resource of the executable
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kWindowExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

HICON LoadAppIcon(int size) {
    // LR_SHARED leaves the icon to the system, so nobody has to destroy the handle.
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kAppIconId),
                                         IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

void RegisterClasses(WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    // Both classes are registered together, so finding the first means that an earlier form in
    // this process has done the work.
    if (GetClassInfoExW(windowClass.hInstance, kWindowClass, &windowClass)) return;
    windowClass.lpfnWndProc = procedure;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class brush may be given as a system colour index plus one, which needs no brush object to
    // be freed.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.hIcon = LoadAppIcon(GetSystemMetrics(SM_CXICON));
    windowClass.hIconSm = LoadAppIcon(GetSystemMetrics(SM_CXSMICON));
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);

    WNDCLASSEXW ownerClass{};
    ownerClass.cbSize = sizeof ownerClass;
    ownerClass.hInstance = windowClass.hInstance;
    ownerClass.lpfnWndProc = DefWindowProcW;
    ownerClass.lpszClassName = kOwnerClass;
    RegisterClassExW(&ownerClass);
}

// The window's own entry of the layout; an empty one when there is none.
ControlLayout WindowLayout(const std::vector<ControlLayout>& layout) {
    const auto main = std::find_if(layout.begin(), layout.end(), [](const ControlLayout& c) {
        return c.kind == ControlKind::Window;
    });
    return main != layout.end()
               ? *main
               : ControlLayout{ControlId::Fmain, ControlKind::Window, L"", {}, -1, 0,
                               ControlId::Fmain};
}

}  // namespace

// layout_ is a reference, so the vector passed in has to outlive the form.
Win32Form::Win32Form(const std::vector<ControlLayout>& layout, Application& app)
    : layout_(layout), app_(app) {
    for (const ControlLayout& control : layout_) {
        if (control.kind != ControlKind::Window) {
            controls_.push_back(std::make_unique<Control>(control));
        }
    }
}

Win32Form::~Win32Form() {
    // The window goes first, so that messages sent while it is destroyed still find the list and
    // the control records. Left to the reverse order of declaration, list_ and controls_ would go
    // before window_.
    window_.Reset();
    list_.reset();
    controls_.clear();
}

bool Win32Form::Load(FormEvents& events) {
    events_ = &events;
    CreateMainWindow();
    // A dialog short of a control, of its list or of its menu is not shown: the dialog
    // logic relies on all of them.
    if (!window_ || !CreateControls() || !CreateMenu()) return false;
    events.OnLoad();
    if (closed_) {
        // The quit message of the window closed in the load event is not left behind
        // for a later message loop of this thread.
        MSG quit{};
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
    return true;
}

int Win32Form::Run(FormEvents& events) {
    if (!Load(events)) return 1;
    return closed_ ? 0 : ShowAndRun();
}

int Win32Form::ShowAndRun() {
    // Fonts set during the load event are handed to the controls here, before the first paint.
    RealizeFonts();
    ShowWindow(window_.Get(), SW_SHOWNORMAL);
    UpdateWindow(window_.Get());
    if (list_) list_->FocusFirstItem();
    if (HWND first = WindowOf(ControlId::lstInstalls)) SetFocus(first);

    MSG message{};
    // GetMessageW returns 0 for the quit message and -1 on an error; the comparison ends the loop
    // for both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Gives the window dialog keys such as Tab, Enter and Escape. A message handled here must
        // not be dispatched a second time.
        if (window_ && IsDialogMessageW(window_.Get(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void Win32Form::CreateMainWindow() {
    RegisterClasses(&Win32Form::WindowProc);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // A hidden owner keeps the dialog out of the task bar while it keeps its caption.
    owner_.Reset(CreateWindowExW(0, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 instance, nullptr));
    const ControlLayout main = WindowLayout(layout_);
    // The last argument hands the form to the window procedure during creation. window_ is not
    // assigned in this function, yet Dpi below and Load read it, so it has to be set by the time
    // this call returns.
    HWND window = CreateWindowExW(kWindowExStyle, kWindowClass, main.caption.c_str(), kWindowStyle,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                  owner_.Get(), nullptr, instance, this);
    if (window == nullptr) return;
    // The window shows the icons of its class; setting them on it again would redo them.

    const UINT dpi = Dpi();
    // The size is set only now because the dpi depends on the monitor where the system placed the
    // window.
    RECT frame = TwipsToPixels(main.bounds, dpi);
    // Grows the client rectangle to the outer one, which can make left and top negative. Only
    // differences are used afterwards: a left of -3 and a right of 403 give a width of 406.
    AdjustWindowRectExForDpi(&frame, kWindowStyle, FALSE, kWindowExStyle, dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32Form::CreateControls() {
    std::vector<Control*> byTabOrder;
    for (const auto& control : controls_) {
        const ControlKind kind = control->layout.kind;
        if (kind != ControlKind::Menu && kind != ControlKind::MenuEntry) {
            byTabOrder.push_back(control.get());
        }
    }
    // Creation order is the order of the focus; those without a place in it come last.
    std::stable_sort(byTabOrder.begin(), byTabOrder.end(), [](const Control* a, const Control* b) {
        const auto rank = [](const Control* c) {
            return c->layout.tabOrder < 0 ? INT_MAX : c->layout.tabOrder;
        };
        return rank(a) < rank(b);
    });

    const UINT dpi = Dpi();
    const LOGFONTW initialFont = DefaultControlFont(dpi);
    for (Control* control : byTabOrder) {
        const RECT pixels = TwipsToPixels(ClientBounds(control->layout, layout_), dpi);
        control->window = CreateControlWindow(window_.Get(), control->layout, pixels);
        if (control->window == nullptr) return false;
        control->font =
            std::make_unique<Win32ControlFont>(control->window, initialFont, dpi, fonts_);
        NameControl(*control);
        if (control->layout.kind == ControlKind::CheckList && !list_) {
            list_ =
                std::make_unique<Win32CheckList>(control->window, [this] { RaiseListChanged(); });
        }
    }
    SendFramesToBack();
    return list_ != nullptr;
}

void Win32Form::NameControl(const Control& control) const {
    const ControlLayout& layout = control.layout;
    if (layout.name.empty()) return;
    NameForScreenReaders(control.window, layout.name);
    if (layout.kind == ControlKind::Button && layout.caption.empty()) {
        AddTooltip(window_.Get(), control.window, layout.name);
    }
}

void Win32Form::SendFramesToBack() {
    // A frame is a container: everything on it is drawn in front of it. Every control
    // clips its siblings, so none paints over one in front of it.
    for (const auto& control : controls_) {
        if (control->window == nullptr || control->layout.kind != ControlKind::Frame) continue;
        SetWindowPos(control->window, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

bool Win32Form::CreateMenu() {
    menu_.Reset(CreatePopupMenu());
    if (!menu_) return false;
    for (const auto& control : controls_) {
        if (control->layout.kind != ControlKind::MenuEntry) continue;
        if (!AppendMenuW(menu_.Get(), MF_STRING,
                         static_cast<UINT_PTR>(ControlWindowId(control->layout.id)),
                         control->layout.caption.c_str())) {
            return false;
        }
    }
    return true;
}

// Recomputes each place from the twips rather than from the present pixels, so rounding does not
// add up over several dpi changes. An inch of 1440 twips is 96 pixels at 96 dpi and 144 at 144
// dpi.
void Win32Form::PlaceControls() {
    const UINT dpi = Dpi();
    for (const auto& control : controls_) {
        if (control->window == nullptr) continue;
        const RECT pixels = TwipsToPixels(ClientBounds(control->layout, layout_), dpi);
        SetWindowPos(control->window, nullptr, pixels.left, pixels.top, pixels.right - pixels.left,
                     pixels.bottom - pixels.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (control->font) control->font->Rescale(dpi);
    }
    // Has to follow the placing: SetWindowPos has just given labels that size to their text their
    // layout box again, and the refit comes with the new font.
    RealizeFonts();
    if (list_) list_->FitColumn();
}

void Win32Form::RealizeFonts() const {
    for (const auto& control : controls_) RealizeFont(*control);
}

bool Win32Form::RealizeFont(const Control& control) const {
    // Menu entries, and controls whose window could not be created, have no font and are passed
    // over.
    if (!control.font || !control.font->Realize()) return false;
    if (SizesToText(control.layout)) SizeToText(control.window);
    return true;
}

void Win32Form::RaiseListChanged() {
    if (events_ != nullptr) events_->OnListChanged();
}

UINT Win32Form::Dpi() const {
    const UINT dpi = window_ ? GetDpiForWindow(window_.Get()) : 0;
    // Falls back to 96 dpi while there is no window or its dpi cannot be read, so callers never
    // scale by zero.
    return dpi != 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

Win32Form::Control* Win32Form::Find(ControlId id) {
    for (const auto& control : controls_) {
        if (control->layout.id == id) return control.get();
    }
    return nullptr;
}

const Win32Form::Control* Win32Form::Find(ControlId id) const {
    return const_cast<Win32Form*>(this)->Find(id);
}

HWND Win32Form::WindowOf(ControlId id) const {
    // The window's own entry is not among controls_, so Find would not return it.
    if (id == ControlId::Fmain) return window_.Get();
    const Control* control = Find(id);
    return control != nullptr ? control->window : nullptr;
}

// Valid only once CreateControls has made the check list's window; before that list_ is null.
CheckList& Win32Form::Installs() { return *list_; }

bool Win32Form::BringRunningToFront(const std::wstring& caption) {
    // Fifty rounds with a pause of 100 ms each wait about five seconds in all before giving up.
    constexpr int kAttempts = 50;
    constexpr DWORD kPause = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // This process has a hidden form of the layout too, and another that failed its
        // start-up may have one: only a shown form counts.
        HWND running = nullptr;
        // Passing the previous match back in continues the search behind it, so hidden forms are
        // stepped over until no window is left.
        while ((running = FindWindowExW(nullptr, running, kWindowClass, caption.c_str()))) {
            if (IsWindowVisible(running)) {
                // Picks the message box the form has open, or the form itself when there is none.
                // The result is not checked: true means that a shown form was found, not that the
                // system let it come to the front.
                SetForegroundWindow(GetLastActivePopup(running));
                return true;
            }
        }
        Sleep(kPause);
    }
    return false;
}

}  // namespace tolvex
