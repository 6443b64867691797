// A list box without a screen: its items are held in memory for tests to look at.
#pragma once

#include <string>
#include <vector>

#include "platform/list_box.h"

namespace tolvex {

class HeadlessListBox final : public ListBox {
public:
    void AddItem(const std::wstring& text) override;
    // An index outside 0 to the item count appends the text.
    void InsertItem(const std::wstring& text, int index) override;
    int ItemCount() const override;
    std::wstring ItemText(int index) const override;

    std::vector<std::wstring> items;
};

}  // namespace tolvex
