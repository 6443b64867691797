// A check list on Win32: a report-view list view with one full-width column, a check box
// per item and the item's 32-bit data in its lParam.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/check_list.h"

#include <windows.h>

#include <commctrl.h>

namespace tolvex {

class Win32CheckList final : public CheckList {
public:
    // changed runs after every change of the current item or of a check mark.
    Win32CheckList(HWND list, std::function<void()> changed);
    Win32CheckList(const Win32CheckList&) = delete;
    Win32CheckList& operator=(const Win32CheckList&) = delete;

    void Clear() override;
    void AddItem(const std::wstring& text, int index) override;
    int ItemCount() const override;
    std::wstring ItemText(int index) const override;
    bool Checked(int index) const override;
    void SetChecked(int index, bool checked) override;
    std::int32_t ItemData(int index) const override;
    void SetItemData(int index, std::int32_t data) override;
    int CurrentIndex() const override;

    // Handles the list's notifications: raises the change when the current item or a
    // check mark changed, not for the check box that a new item gets; and an item that
    // the user acts on (a click on its check box or its text, Space on it) becomes the
    // current one.
    void OnNotify(const NMHDR& header);
    // Gives the keyboard focus of the list to its first item, without selecting it.
    void FocusFirstItem();
    // Makes the one column as wide as the list.
    void FitColumn();

private:
    bool Exists(int index) const { return index >= 0 && index < ItemCount(); }
    int ClientWidth() const;
    void OnItemChanged(const NMLISTVIEW& change);
    // The item under the pointer of the message being handled, -1 when none.
    int ItemAtMessagePoint() const;
    void MakeCurrent(int index);

    HWND list_;
    std::function<void()> changed_;
};

}  // namespace tolvex
