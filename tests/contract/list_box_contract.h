// What the registry listings rely on of a list box, checked on any implementation: it
// starts empty, and is filled through the interface alone.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/list_box.h"

namespace tolvex::testing {

inline std::vector<std::wstring> ItemsOf(const ListBox& list) {
    std::vector<std::wstring> items;
    items.reserve(static_cast<std::size_t>(std::max(list.ItemCount(), 0)));
    for (int i = 0; i < list.ItemCount(); ++i) items.push_back(list.ItemText(i));
    return items;
}

inline void CheckListBoxContract(ListBox& list) {
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_EQ(list.ItemText(0), L"");

    list.AddItem(L"b = 01 ab");
    list.AddItem(L"");
    list.AddItem(L"a");
    list.InsertItem(L"(標準) = \"\"", 0);
    list.InsertItem(L"middle", 2);

    EXPECT_EQ(ItemsOf(list),
              (std::vector<std::wstring>{L"(標準) = \"\"", L"b = 01 ab", L"middle", L"", L"a"}));
    EXPECT_EQ(list.ItemText(-1), L"");
    EXPECT_EQ(list.ItemText(5), L"");

    const std::wstring longText(5000, L'名');
    list.AddItem(longText);
    EXPECT_EQ(list.ItemCount(), 6);
    EXPECT_EQ(list.ItemText(5), longText);
}

}  // namespace tolvex::testing
