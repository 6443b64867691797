// The list box interface over a standard LISTBOX control.
#pragma once

#include "platform/list_box.h"

#include <windows.h>

namespace tolvex {

class Win32ListBox final : public ListBox {
public:
    // The control stays the caller's and must outlive this object; without LBS_SORT,
    // AddItem appends at the end.
    explicit Win32ListBox(HWND control) : control_(control) {}

    void AddItem(const std::wstring& text) override;
    void InsertItem(const std::wstring& text, int index) override;
    int ItemCount() const override;
    std::wstring ItemText(int index) const override;

private:
    HWND control_;
};

}  // namespace tolvex
