/*
 * Drives a list view as a list of checkable items and reports changes of selection or check marks
 * through one callback. The control itself holds the texts, marks and data, so each query is a
 * message to it and nothing is cached here. User actions come in through OnNotify: clicks and
 * Space move the selection with MakeCurrent, and the LVN_ITEMCHANGED that follows reaches
 * OnItemChanged, which decides whether to run the callback. The owner of the list must therefore
 * forward its notifications to OnNotify.
 */
#include "platform/win32/win32_check_list.h"

#include <algorithm>
#include <utility>

#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

namespace tolvex {
namespace {

// With LVS_EX_CHECKBOXES, state image 1 is the empty box and 2 the checked one; 0 means no image
// yet.
constexpr UINT kCheckedImage = 2;

// The image index sits in bits 12 to 15 of the item state: 0x2000 gives 2.
UINT StateImage(UINT state) { return (state & LVIS_STATEIMAGEMASK) >> 12; }

}  // namespace

Win32CheckList::Win32CheckList(HWND list, std::function<void()> changed)
    : list_(list), changed_(std::move(changed)) {
    ListView_SetExtendedListViewStyle(list_, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    // Inserted at its width: one layout of the list instead of a second one to widen it.
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = ClientWidth();
    ListView_InsertColumn(list_, 0, &column);
}

void Win32CheckList::FocusFirstItem() {
    // The mask names LVIS_FOCUSED alone, so the selection stays as it is and OnItemChanged raises
    // nothing for this.
    if (ItemCount() > 0) ListView_SetItemState(list_, 0, LVIS_FOCUSED, LVIS_FOCUSED);
}

void Win32CheckList::FitColumn() { ListView_SetColumnWidth(list_, 0, ClientWidth()); }

int Win32CheckList::ClientWidth() const {
    RECT client{};
    GetClientRect(list_, &client);
    return client.right - client.left;
}

void Win32CheckList::Clear() {
    // Read before the items go, since afterwards no item is selected; the callback then already
    // sees the empty list.
    const bool hadCurrent = CurrentIndex() != -1;
    ListView_DeleteAllItems(list_);
    if (hadCurrent) changed_();
}

void Win32CheckList::AddItem(const std::wstring& text, int index) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    // An index out of range is moved to the nearest end: with 3 items, 9 appends at 3 and -1
    // inserts at 0. The item's data starts as 0.
    item.iItem = std::clamp(index, 0, ItemCount());
    item.pszText = const_cast<wchar_t*>(text.c_str());
    ListView_InsertItem(list_, &item);
}

int Win32CheckList::ItemCount() const { return ListView_GetItemCount(list_); }

std::wstring Win32CheckList::ItemText(int index) const {
    if (!Exists(index)) return {};
    std::wstring text(64, L'\0');
    for (;;) {
        LVITEMW item{};
        item.iSubItem = 0;
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(text.size());
        const auto length = static_cast<std::size_t>(SendMessageW(
            list_, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
        // A length that fills the buffer may mean cut text: 62 characters fit into 64, but 63
        // cause another try with 128.
        if (length + 1 < text.size()) {
            text.resize(length);
            return text;
        }
        text.resize(text.size() * 2);
    }
}

bool Win32CheckList::Checked(int index) const {
    if (!Exists(index)) return false;
    return StateImage(ListView_GetItemState(list_, index, LVIS_STATEIMAGEMASK)) == kCheckedImage;
}

void Win32CheckList::SetChecked(int index, bool checked) {
    if (Exists(index)) ListView_SetCheckState(list_, index, checked ? TRUE : FALSE);
}

std::int32_t Win32CheckList::ItemData(int index) const {
    if (!Exists(index)) return 0;
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    ListView_GetItem(list_, &item);
    // SetItemData widened a 32-bit value to lParam, so narrowing it here gives back the same
    // number, negative ones included.
    return static_cast<std::int32_t>(item.lParam);
}

void Win32CheckList::SetItemData(int index, std::int32_t data) {
    if (!Exists(index)) return;
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    item.lParam = data;
    ListView_SetItem(list_, &item);
}

// The search starts before the first item and gives -1 when nothing is selected.
int Win32CheckList::CurrentIndex() const { return ListView_GetNextItem(list_, -1, LVNI_SELECTED); }

void Win32CheckList::OnNotify(const NMHDR& header) {
    switch (header.code) {
        case LVN_ITEMCHANGED:
            // NMHDR is the first member of the larger notification structures, so the code tells
            // which one the header belongs to.
            OnItemChanged(reinterpret_cast<const NMLISTVIEW&>(header));
            break;
        case NM_CLICK:
            // A click on a check box toggles it without selecting the item, so the selection is
            // moved here.
            MakeCurrent(ItemAtMessagePoint());
            break;
        case LVN_KEYDOWN:
            if (reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_SPACE) {
                MakeCurrent(ListView_GetNextItem(list_, -1, LVNI_FOCUSED));
            }
            break;
        default:
            break;
    }
}

int Win32CheckList::ItemAtMessagePoint() const {
    const DWORD position = GetMessagePos();
    // GetMessagePos packs signed screen coordinates, which can be negative on a second monitor;
    // the hit test needs them relative to the list.
    LVHITTESTINFO hit{};
    hit.pt = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ScreenToClient(list_, &hit.pt);
    const int index = ListView_HitTest(list_, &hit);
    return (hit.flags & LVHT_ONITEM) != 0 ? index : -1;
}

void Win32CheckList::MakeCurrent(int index) {
    // Takes the -1 of a click beside the items or of a list without focused item, and then leaves
    // the selection alone.
    if (!Exists(index)) return;
    constexpr UINT kCurrent = LVIS_SELECTED | LVIS_FOCUSED;
    ListView_SetItemState(list_, index, kCurrent, kCurrent);
    ListView_SetSelectionMark(list_, index);
}

void Win32CheckList::OnItemChanged(const NMLISTVIEW& change) {
    if ((change.uChanged & LVIF_STATE) == 0) return;
    const UINT oldImage = StateImage(change.uOldState);
    const UINT newImage = StateImage(change.uNewState);
    // A new item goes from image 0 to 1, which does not count; a tick from 1 to 2 does.
    const bool checkChanged =
        oldImage != 0 && (oldImage == kCheckedImage) != (newImage == kCheckedImage);
    // XOR leaves the bits that differ, so a move of the focus alone is no change of selection.
    const bool selectionChanged = ((change.uOldState ^ change.uNewState) & LVIS_SELECTED) != 0;
    if (checkChanged || selectionChanged) changed_();
}

}  // namespace tolvex
