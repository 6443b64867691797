// A list with a check box, a text and a 32-bit data value per item, and a current item.
#pragma once

#include <cstdint>
#include <string>

namespace tolvex {

class CheckList {
public:
    virtual ~CheckList() = default;

    virtual void Clear() = 0;
    virtual void AddItem(const std::wstring& text, int index) = 0;
    virtual int ItemCount() const = 0;
    virtual std::wstring ItemText(int index) const = 0;
    virtual bool Checked(int index) const = 0;
    virtual void SetChecked(int index, bool checked) = 0;
    virtual std::int32_t ItemData(int index) const = 0;
    virtual void SetItemData(int index, std::int32_t data) = 0;
    // The current item, -1 when there is none.
    virtual int CurrentIndex() const = 0;
};

}  // namespace tolvex
