// A dialog window without a screen, built from the same layout as the real one. Tests
// act as the user (clicks, check marks, the current item, menu choices) and read the
// controls back. Like the real list, the check list raises its change event after
// every change of the current item or of a check mark, whoever made it.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialog/form.h"

namespace tolvex {

class HeadlessForm;

class HeadlessCheckList final : public CheckList {
public:
    explicit HeadlessCheckList(HeadlessForm& form) : form_(form) {}

    void Clear() override;
    void AddItem(const std::wstring& text, int index) override;
    int ItemCount() const override { return static_cast<int>(items_.size()); }
    std::wstring ItemText(int index) const override { return At(index).text; }
    bool Checked(int index) const override { return At(index).checked; }
    void SetChecked(int index, bool checked) override;
    std::int32_t ItemData(int index) const override { return At(index).data; }
    void SetItemData(int index, std::int32_t data) override { At(index).data = data; }
    int CurrentIndex() const override { return current_; }

    // What the user does with the mouse or the keyboard.
    void SelectItem(int index);

private:
    struct Entry {
        std::wstring text;
        bool checked = false;
        std::int32_t data = 0;
    };
    // Throws std::out_of_range for an index that names no item.
    const Entry& At(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    Entry& At(int index) { return items_.at(static_cast<std::size_t>(index)); }

    HeadlessForm& form_;
    std::vector<Entry> items_;
    int current_ = -1;
};

class HeadlessFont final : public ControlFont {
public:
    std::optional<std::wstring> Name() const override { return name; }
    bool SetName(const std::wstring& faceName) override;
    std::optional<int> Charset() const override { return charset; }
    bool SetCharset(int value) override;
    std::optional<double> Size() const override { return size; }
    bool SetSize(double points) override;

    std::optional<std::wstring> name = L"MS Sans Serif";
    std::optional<int> charset = 0;
    std::optional<double> size = 8.25;
    bool refuseChanges = false;         // every set fails, as a font that cannot be changed
    std::vector<std::wstring> changes;  // "Name", "Charset", "Size" in the order made
};

class HeadlessForm final : public Form {
public:
    explicit HeadlessForm(const std::vector<ControlLayout>& layout);

    // Raises the load event; true when the window is then shown (not closed in it).
    bool Load(FormEvents& events);
    // A user's click: ignored, like on a real window, while the control is disabled or
    // the window holds its input.
    void Click(ControlId control);
    // The menu entry that the user will choose at the next pop-up; no value dismisses.
    void ChooseAtNextPopup(std::optional<ControlId> entry) { popupChoices_.push_back(entry); }
    HeadlessCheckList& List() { return list_; }
    const HeadlessCheckList& List() const { return list_; }
    HeadlessFont& FontOf(ControlId control);
    bool Shown() const { return shown_; }
    bool Closed() const { return closed_; }
    bool InputHeld() const { return inputHeld_; }

    struct Popup {
        ControlId menu;
        int leftTwips;
        int topTwips;
        bool fileChecked;
        bool folderChecked;
    };
    const std::vector<Popup>& Popups() const { return popups_; }

    CheckList& Installs() override { return list_; }
    void SetEnabled(ControlId control, bool enabled) override { State(control).enabled = enabled; }
    bool Enabled(ControlId control) const override { return State(control).enabled; }
    void SetText(ControlId control, const std::wstring& text) override {
        State(control).text = text;
    }
    std::wstring Text(ControlId control) const override { return State(control).text; }
    TwipsRect Bounds(ControlId control) const override { return State(control).layout.bounds; }
    void SetMenuChecked(ControlId entry, bool checked) override { State(entry).checked = checked; }
    bool MenuChecked(ControlId entry) const override { return State(entry).checked; }
    void PopupMenu(ControlId menu, int leftTwips, int topTwips) override;
    void Close() override { closed_ = true; }
    void HoldInput(bool held) override { inputHeld_ = held; }
    std::vector<FormControl*> Controls() override;

    void RaiseListChanged();

private:
    struct ControlState final : FormControl {
        ControlLayout layout;
        std::wstring text;
        bool enabled = true;
        bool checked = false;
        HeadlessFont font;

        std::wstring TypeName() const override;
        ControlFont* Font() override { return &font; }
    };
    const ControlState& State(ControlId control) const;
    ControlState& State(ControlId control);

    std::vector<std::unique_ptr<ControlState>> controls_;
    HeadlessCheckList list_{*this};
    FormEvents* events_ = nullptr;
    std::deque<std::optional<ControlId>> popupChoices_;
    std::vector<Popup> popups_;
    bool shown_ = false;
    bool closed_ = false;
    bool inputHeld_ = false;
};

}  // namespace tolvex
