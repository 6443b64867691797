// The dialog window on Win32: standard controls placed from the twips layout at the
// window's dpi, a pop-up menu for the layout's menu, help topics per control.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialog/form.h"
#include "platform/application.h"
#include "platform/win32/scoped_win32.h"
#include "platform/win32/win32_check_list.h"
#include "platform/win32/win32_font.h"

#include <windows.h>

namespace tolvex {

class Win32Form final : public Form {
public:
    Win32Form(const std::vector<ControlLayout>& layout, Application& app);
    Win32Form(const Win32Form&) = delete;
    Win32Form& operator=(const Win32Form&) = delete;
    ~Win32Form() override;

    // Creates the window hidden and raises the load event; false when the window, one of
    // its controls or its menu cannot be made. Closed() then tells whether the load event
    // closed it.
    bool Load(FormEvents& events);
    bool Closed() const { return closed_; }
    // Shows the loaded window and processes messages until it is gone; returns the exit
    // code of the message loop.
    int ShowAndRun();
    // Load, then ShowAndRun unless the load event closed the window: 1 when the window
    // cannot be made, 0 when the load event closed it, else the loop's exit code.
    int Run(FormEvents& events);

    CheckList& Installs() override;
    void SetEnabled(ControlId control, bool enabled) override;
    bool Enabled(ControlId control) const override;
    void SetText(ControlId control, const std::wstring& text) override;
    std::wstring Text(ControlId control) const override;
    TwipsRect Bounds(ControlId control) const override;
    void SetMenuChecked(ControlId entry, bool checked) override;
    bool MenuChecked(ControlId entry) const override;
    void PopupMenu(ControlId menu, int leftTwips, int topTwips) override;
    void Close() override;
    void HoldInput(bool held) override;
    std::vector<FormControl*> Controls() override;

    // Brings the form with this caption that is shown (by another process) to the front,
    // or the box it shows; waits a little for a form that is still starting. False when
    // there is none.
    static bool BringRunningToFront(const std::wstring& caption);

private:
    struct Control;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCommand(WPARAM wParam);
    // Escape, which the dialog manager turns into the cancel command when no pop-up menu
    // or message box has the keyboard, does what the exit button does.
    LRESULT OnCancel();
    LRESULT OnNotify(const NMHDR& header);
    LRESULT OnHelp(const HELPINFO& help);
    LRESULT OnDpiChanged(UINT dpi, const RECT& suggested);
    // The focused push button counts as the default, so that Enter presses it.
    LRESULT OnGetDefaultId() const;
    LRESULT OnDestroy();

    void CreateMainWindow();
    // False when a control cannot be made, or the layout has no list.
    bool CreateControls();
    // Names the control for screen readers where the layout gives it a name, and shows
    // the name as the tooltip of a button without caption.
    void NameControl(const Control& control) const;
    void SendFramesToBack();
    bool CreateMenu();
    void PlaceControls();
    void RealizeFonts() const;
    // Hands the control the font set for it, if that changed; a label that sizes to its
    // text is refitted. True when the control got a new font.
    bool RealizeFont(const Control& control) const;
    void RaiseListChanged();
    // Shows the pop-up menu at the point on the screen and gives the chosen entry's
    // window id, 0 for none. The menu takes the input itself while it is up: a window that
    // holds its input is enabled beneath it, as beneath a message box, and shows its focus.
    int TrackMenu(POINT point) const;
    // The control that had the focus before the hold gets it back, the next one in the
    // tab order when it has been disabled meanwhile, the list when it is gone.
    void RestoreFocusAfterHold();
    UINT Dpi() const;
    Control* Find(ControlId id);
    const Control* Find(ControlId id) const;
    HWND WindowOf(ControlId id) const;

    const std::vector<ControlLayout>& layout_;
    Application& app_;
    FormEvents* events_ = nullptr;
    ScopedWindow owner_;
    ScopedWindow window_;
    ScopedMenu menu_;
    Win32FontCache fonts_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<Win32CheckList> list_;
    bool closed_ = false;
    bool inputHeld_ = false;
    HWND focusBeforeHold_ = nullptr;
};

}  // namespace tolvex
