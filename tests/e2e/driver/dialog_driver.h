// Drives the dialog of another process as a user would, through its controls' windows,
// and reads the controls back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dialog/form.h"

#include <windows.h>

namespace tolvex::e2e {

class DialogDriver {
public:
    DialogDriver(HWND dialog, DWORD processId) : dialog_(dialog), processId_(processId) {}

    HWND Window() const { return dialog_; }
    HWND Control(ControlId control) const;
    bool Enabled(ControlId control) const;
    bool Visible(ControlId control) const;
    std::wstring Text(ControlId control) const;

    int ItemCount() const;
    std::wstring ItemText(int index) const;
    bool Checked(int index) const;
    std::int32_t ItemData(int index) const;
    int CurrentItem() const;
    // The list's item that has the keyboard focus within the list, -1 when none.
    int FocusedItem() const;
    // The window that has the keyboard focus on the dialog's thread.
    HWND Focus() const;
    // Where a pointer clicks the item's check box, or its text, on the screen; no value
    // when the list shows no such part.
    std::optional<POINT> CheckBoxPoint(int index) const;
    std::optional<POINT> TextPoint(int index) const;
    void SetChecked(int index, bool checked) const;
    void SetCurrentItem(int index) const;

    // Clicks the button and waits until the click's handling ran or a modal window of
    // it (a message box, the pop-up menu) came up.
    void Click(ControlId button) const;
    // Clicks the details button and, in the pop-up menu, the entry (m_File or m_Fol),
    // or dismisses the menu when no entry is given. False when no menu came up.
    bool ChooseFromDetailsMenu(std::optional<ControlId> entry) const;
    // The window of the pop-up menu that the dialog shows; null when none is shown.
    HWND ShownPopupMenu() const;
    // Clicks the details button; the pop-up menu's window once it is shown, else null.
    HWND OpenDetailsMenu() const;
    // Chooses the entry in the open menu, or dismisses it when no entry is given, and
    // waits until it has closed and its choice has been handled.
    void CloseDetailsMenu(HWND menu, std::optional<ControlId> entry) const;
    // Waits until the dialog has handled everything sent or posted to it before.
    void Sync() const;

private:
    void SetItemState(int index, UINT state, UINT mask) const;
    // The rectangle of a part of the item (LVIR_BOUNDS, LVIR_LABEL) in the list's client
    // area; no value when the list shows no such part.
    std::optional<RECT> ItemRect(int index, int part) const;

    HWND dialog_;
    DWORD processId_;
};

}  // namespace tolvex::e2e
