// The list box contract on a real LISTBOX control (Wine's under Wine).
#include <gtest/gtest.h>

#include "platform/win32/win32_list_box.h"
#include "tests/contract/list_box_contract.h"

#include <windows.h>

namespace tolvex::testing {
namespace {

TEST(Win32ListBoxContractTest, KeepsItemsInOrder) {
    // A hidden, unsorted list box of its own; LBS_HASSTRINGS without LBS_SORT.
    HWND control = CreateWindowExW(0, L"LISTBOX", L"", WS_POPUP | LBS_HASSTRINGS, 0, 0, 200, 100,
                                   nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (control == nullptr) GTEST_SKIP() << "no window can be made without a display";
    {
        Win32ListBox list(control);
        CheckListBoxContract(list);
    }
    DestroyWindow(control);
}

}  // namespace
}  // namespace tolvex::testing
