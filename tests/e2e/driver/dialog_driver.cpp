/*
 * Operates the dialog from outside its process through window messages. Queries and state changes
 * are sent with a time limit; where the list view needs a structure, it is placed in a buffer
 * inside the dialog's process, since a pointer of this process means nothing there. Clicks and
 * menu keys are posted instead, as their handling may run a modal loop. Sync then tells when the
 * posted work has been taken up.
 */
#include "tests/e2e/driver/dialog_driver.h"

#include <vector>

#include "app/win32/win32_controls_ids.h"
#include "tests/e2e/driver/remote_buffer.h"
#include "tests/e2e/driver/wait.h"
#include "tests/e2e/driver/windows_of_process.h"

#include <windows.h>

#include <commctrl.h>

namespace tolvex::e2e {
namespace {

constexpr UINT kSendTimeout = 10000;
constexpr std::size_t kTextCapacity = 512;

// The result starts at 0, so a send that gets no answer within ten seconds looks like an answer of
// 0.
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kSendTimeout, &result);
    return static_cast<LRESULT>(result);
}

// #32768 is the window class the system gives to pop-up menus.
HWND PopupMenuWindow(DWORD processId) {
    for (HWND window : TopLevelWindows(processId, L"#32768")) {
        if (IsWindowVisible(window)) return window;
    }
    return nullptr;
}

void PressKey(HWND window, WPARAM key) {
    PostMessageW(window, WM_KEYDOWN, key, 1);
    // The low word is a repeat count of one; the two top bits mark a key that was down and is now
    // released.
    PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

}  // namespace

HWND DialogDriver::Control(ControlId control) const {
    return GetDlgItem(dialog_, ControlWindowId(control));
}

bool DialogDriver::Enabled(ControlId control) const {
    return IsWindowEnabled(Control(control)) != FALSE;
}

bool DialogDriver::Visible(ControlId control) const {
    return IsWindowVisible(Control(control)) != FALSE;
}

std::wstring DialogDriver::Text(ControlId control) const { return WindowText(Control(control)); }

int DialogDriver::ItemCount() const {
    return static_cast<int>(Send(Control(ControlId::lstInstalls), LVM_GETITEMCOUNT));
}

std::wstring DialogDriver::ItemText(int index) const {
    RemoteBuffer buffer(processId_, sizeof(LVITEMW) + kTextCapacity * sizeof(wchar_t));
    LVITEMW item{};
    item.iSubItem = 0;
    // The buffer holds the item first and the text right behind it, so this pointer must be the
    // address as the dialog's process sees it.
    item.pszText = buffer.At<wchar_t>(sizeof(LVITEMW));
    item.cchTextMax = static_cast<int>(kTextCapacity);
    buffer.Write(0, &item, sizeof item);
    const auto length = static_cast<std::size_t>(Send(Control(ControlId::lstInstalls),
                                                      LVM_GETITEMTEXTW, static_cast<WPARAM>(index),
                                                      reinterpret_cast<LPARAM>(buffer.Address())));
    std::vector<wchar_t> text(kTextCapacity, L'\0');
    buffer.Read(sizeof(LVITEMW), text.data(), text.size() * sizeof(wchar_t));
    // A length that doesn't fit the buffer, including a negative answer turned unsigned, gives
    // empty text.
    return std::wstring(text.data(), length < kTextCapacity ? length : 0);
}

bool DialogDriver::Checked(int index) const {
    const auto state = static_cast<UINT>(Send(Control(ControlId::lstInstalls), LVM_GETITEMSTATE,
                                              static_cast<WPARAM>(index), LVIS_STATEIMAGEMASK));
    // The list view keeps its check box as a state image, 1 for unchecked and 2 for checked, in
    // bits 12 to 15; checked is therefore 0x2000.
    return (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
}

std::int32_t DialogDriver::ItemData(int index) const {
    RemoteBuffer buffer(processId_, sizeof(LVITEMW));
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    buffer.Write(0, &item, sizeof item);
    Send(Control(ControlId::lstInstalls), LVM_GETITEMW, 0,
         reinterpret_cast<LPARAM>(buffer.Address()));
    buffer.Read(0, &item, sizeof item);
    return static_cast<std::int32_t>(item.lParam);
}

int DialogDriver::CurrentItem() const {
    // Starting from -1 makes the search include item 0; the list answers -1 when no item matches.
    return static_cast<int>(Send(Control(ControlId::lstInstalls), LVM_GETNEXTITEM,
                                 static_cast<WPARAM>(-1), LVNI_SELECTED));
}

int DialogDriver::FocusedItem() const {
    return static_cast<int>(Send(Control(ControlId::lstInstalls), LVM_GETNEXTITEM,
                                 static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

HWND DialogDriver::Focus() const {
    GUITHREADINFO info{};
    // The call fails unless the size is set. Focus belongs to each thread's input state, hence the
    // question about the dialog's thread rather than a plain GetFocus.
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog_, nullptr), &info);
    return info.hwndFocus;
}

void DialogDriver::SetItemState(int index, UINT state, UINT mask) const {
    RemoteBuffer buffer(processId_, sizeof(LVITEMW));
    LVITEMW item{};
    item.state = state;
    // Only the bits in the mask change, so checking an item leaves its selection alone and the
    // reverse.
    item.stateMask = mask;
    buffer.Write(0, &item, sizeof item);
    Send(Control(ControlId::lstInstalls), LVM_SETITEMSTATE, static_cast<WPARAM>(index),
         reinterpret_cast<LPARAM>(buffer.Address()));
}

std::optional<RECT> DialogDriver::ItemRect(int index, int part) const {
    RemoteBuffer buffer(processId_, sizeof(RECT));
    // The message reads the wanted part from the left field, then overwrites the whole rectangle
    // with its answer.
    RECT rect{part, 0, 0, 0};
    buffer.Write(0, &rect, sizeof rect);
    if (Send(Control(ControlId::lstInstalls), LVM_GETITEMRECT, static_cast<WPARAM>(index),
             reinterpret_cast<LPARAM>(buffer.Address())) == 0) {
        return std::nullopt;
    }
    buffer.Read(0, &rect, sizeof rect);
    return rect;
}

// Finds the check box by hit-testing each pixel along the middle of the row, as the list view has
// no message that gives the box's rectangle.
std::optional<POINT> DialogDriver::CheckBoxPoint(int index) const {
    const std::optional<RECT> row = ItemRect(index, LVIR_BOUNDS);
    if (!row) return std::nullopt;
    HWND list = Control(ControlId::lstInstalls);
    RemoteBuffer buffer(processId_, sizeof(LVHITTESTINFO));
    std::vector<int> box;
    const int middle = (row->top + row->bottom) / 2;
    for (int x = row->left; x < row->right; ++x) {
        LVHITTESTINFO hit{};
        hit.pt = {x, middle};
        // Written afresh for each pixel, because the answer overwrites the structure.
        buffer.Write(0, &hit, sizeof hit);
        const auto found = static_cast<int>(
            Send(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(buffer.Address())));
        buffer.Read(0, &hit, sizeof hit);
        // The flag for the state icon shares its value with the one for a point above the list, so
        // the item index must match too.
        if (found == index && (hit.flags & LVHT_ONITEMSTATEICON) != 0) box.push_back(x);
    }
    if (box.empty()) return std::nullopt;
    // The middle of the hits: 13 hits from x 4 to 16 give entry 6, which is x 10.
    POINT point{box[box.size() / 2], middle};
    ClientToScreen(list, &point);
    return point;
}

std::optional<POINT> DialogDriver::TextPoint(int index) const {
    constexpr int kIntoText = 12;  // pixels into the label: on its first characters
    const std::optional<RECT> label = ItemRect(index, LVIR_LABEL);
    // A label of 12 pixels or less has no point that far in. With a left edge of 20, the point is
    // at x 32.
    if (!label || label->right - label->left <= kIntoText) return std::nullopt;
    POINT point{label->left + kIntoText, (label->top + label->bottom) / 2};
    ClientToScreen(Control(ControlId::lstInstalls), &point);
    return point;
}

void DialogDriver::SetChecked(int index, bool checked) const {
    SetItemState(index, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1), LVIS_STATEIMAGEMASK);
}

void DialogDriver::SetCurrentItem(int index) const {
    SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void DialogDriver::Click(ControlId button) const {
    // Posted, because a sent click would return only after its handler, and so hang on a message
    // box that the handler opens.
    PostMessageW(Control(button), BM_CLICK, 0, 0);
    // A modal loop also dispatches the posted markers, so this returns even while a box is open.
    Sync();
}

bool DialogDriver::ChooseFromDetailsMenu(std::optional<ControlId> entry) const {
    HWND menu = OpenDetailsMenu();
    if (menu == nullptr) return false;
    CloseDetailsMenu(menu, entry);
    return true;
}

HWND DialogDriver::ShownPopupMenu() const { return PopupMenuWindow(processId_); }

HWND DialogDriver::OpenDetailsMenu() const {
    // Waits for the menu's window rather than calling Sync, as the caller needs its handle.
    PostMessageW(Control(ControlId::comOP), BM_CLICK, 0, 0);
    return WaitFor([this] { return PopupMenuWindow(processId_); });
}

void DialogDriver::CloseDetailsMenu(HWND menu, std::optional<ControlId> entry) const {
    if (entry) {
        // The menu opens with nothing highlighted, so one press of Down reaches the first entry,
        // m_File, and two reach the second.
        const int downs = *entry == ControlId::m_File ? 1 : 2;
        for (int press = 0; press < downs; ++press) PressKey(menu, VK_DOWN);
        PressKey(menu, VK_RETURN);
    } else {
        PressKey(menu, VK_ESCAPE);
    }
    // The menu must be gone before Sync, so that the markers follow the choice instead of running
    // inside the menu's own loop.
    WaitFor([this] { return PopupMenuWindow(processId_) == nullptr; });
    Sync();
}

void DialogDriver::Sync() const {
    // Messages posted to one thread are handled in the order they were posted, so once a
    // marker posted now has been handled, so has every message posted before it. The
    // marker is the pushed state of the frame, a button that nothing else pushes.
    HWND marker = Control(ControlId::Frame1);
    // Both states are waited for. Releasing the frame resets the marker; left pushed, it would
    // make the next Sync see its first state at once and wait for nothing.
    for (const bool pushed : {true, false}) {
        PostMessageW(marker, BM_SETSTATE, pushed ? TRUE : FALSE, 0);
        // The state is read with a sent message, which can overtake posted ones, so it is polled
        // until the posted change shows.
        WaitFor([&] { return ((Send(marker, BM_GETSTATE) & BST_PUSHED) != 0) == pushed; });
    }
}

}  // namespace tolvex::e2e
