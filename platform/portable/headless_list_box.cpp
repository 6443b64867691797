/*
 * Keeps the items in a vector and tests an index before using it, so a bad one never reaches past
 * the end.
 */
#include "platform/portable/headless_list_box.h"

namespace tolvex {
namespace {

bool InRange(int index, std::size_t limit) {
    return index >= 0 && static_cast<std::size_t>(index) < limit;
}

}  // namespace

void HeadlessListBox::AddItem(const std::wstring& text) { items.push_back(text); }

void HeadlessListBox::InsertItem(const std::wstring& text, int index) {
    // One more than the count is allowed: with 2 items, index 2 is a valid place, the end.
    if (!InRange(index, items.size() + 1)) {
        items.push_back(text);
        return;
    }
    items.insert(items.begin() + index, text);
}

int HeadlessListBox::ItemCount() const { return static_cast<int>(items.size()); }

std::wstring HeadlessListBox::ItemText(int index) const {
    return InRange(index, items.size()) ? items[static_cast<std::size_t>(index)] : std::wstring();
}

}  // namespace tolvex
