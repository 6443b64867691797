// A plain list of texts, as the registry listings fill it.
#pragma once

#include <string>

namespace tolvex {

class ListBox {
public:
    virtual ~ListBox() = default;

    // Appends the text as the last item.
    virtual void AddItem(const std::wstring& text) = 0;
    // Inserts the text so that it becomes the item at index; the items from there on move
    // down by one.
    virtual void InsertItem(const std::wstring& text, int index) = 0;
    virtual int ItemCount() const = 0;
    // The text of the item at index; the empty text when there is no such item.
    virtual std::wstring ItemText(int index) const = 0;
};

}  // namespace tolvex
