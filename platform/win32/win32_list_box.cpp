/*
 * Forwards each list box call as an LB_ message to the control, which holds all items; nothing is
 * kept on this side.
 */
#include "platform/win32/win32_list_box.h"

namespace tolvex {

void Win32ListBox::AddItem(const std::wstring& text) {
    SendMessageW(control_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Win32ListBox::InsertItem(const std::wstring& text, int index) {
    // LB_INSERTSTRING puts the text before the item at the index, appends it for -1 and does not
    // sort even under LBS_SORT.
    SendMessageW(control_, LB_INSERTSTRING, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.c_str()));
}

int Win32ListBox::ItemCount() const {
    return static_cast<int>(SendMessageW(control_, LB_GETCOUNT, 0, 0));
}

std::wstring Win32ListBox::ItemText(int index) const {
    const LRESULT length = SendMessageW(control_, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) return {};
    // The reported length leaves out the closing null that LB_GETTEXT writes, hence one more
    // character.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(control_, LB_GETTEXT, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(text.data()));
    // Cuts off that null; the length from LB_GETTEXTLEN may also exceed the text really copied.
    text.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
    return text;
}

}  // namespace tolvex
