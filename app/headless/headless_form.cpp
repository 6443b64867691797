/*
 * Plays a dialog window in memory: the constructor turns each layout entry into a state record,
 * Load connects the receiver of the events, and clicks, menu choices and list changes then reach
 * that receiver as direct calls. The check list reports through RaiseListChanged, which does
 * nothing until Load has set events_. Load has to come before Click and before a pop-up with a
 * chosen entry, because both use events_ directly.
 */
#include "app/headless/headless_form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/control_type_name.h"

namespace tolvex {

void HeadlessCheckList::Clear() {
    const bool hadCurrent = current_ != -1;
    // Items and current index are both reset before the event goes out, so a handler that reads
    // the list back finds it empty.
    items_.clear();
    current_ = -1;
    if (hadCurrent) form_.RaiseListChanged();
}

void HeadlessCheckList::AddItem(const std::wstring& text, int index) {
    // Out-of-range positions are pulled to the nearest end: with three items, -1 inserts at 0 and
    // 9 appends at 3.
    const auto position =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(position), Entry{text});
    // Keeps the same item current: with current_ at 1, an insert at 1 moves it to 2. No current
    // item, -1, stays below every position and is left alone.
    if (current_ >= static_cast<int>(position)) ++current_;
}

void HeadlessCheckList::SetChecked(int index, bool checked) {
    Entry& entry = At(index);
    if (entry.checked == checked) return;
    entry.checked = checked;
    form_.RaiseListChanged();
}

void HeadlessCheckList::SelectItem(int index) {
    // Called only for its range check, which throws before current_ changes; -1 skips it because
    // it means no current item.
    if (index != -1) At(index);
    if (current_ == index) return;
    current_ = index;
    form_.RaiseListChanged();
}

bool HeadlessFont::SetName(const std::wstring& faceName) {
    if (refuseChanges) return false;
    name = faceName;
    changes.emplace_back(L"Name");
    return true;
}

bool HeadlessFont::SetCharset(int value) {
    if (refuseChanges) return false;
    charset = value;
    changes.emplace_back(L"Charset");
    return true;
}

bool HeadlessFont::SetSize(double points) {
    if (refuseChanges) return false;
    size = points;
    changes.emplace_back(L"Size");
    return true;
}

std::wstring HeadlessForm::ControlState::TypeName() const { return ControlTypeName(layout.kind); }

HeadlessForm::HeadlessForm(const std::vector<ControlLayout>& layout) {
    for (const ControlLayout& control : layout) {
        auto state = std::make_unique<ControlState>();
        state->layout = control;
        state->text = control.caption;
        controls_.push_back(std::move(state));
    }
}

bool HeadlessForm::Load(FormEvents& events) {
    events_ = &events;
    events.OnLoad();
    // The load handler may have called Close, so closed_ is read only after it returns.
    shown_ = !closed_;
    return shown_;
}

void HeadlessForm::Click(ControlId control) {
    if (closed_ || inputHeld_ || !State(control).enabled) return;
    events_->OnClick(control);
}

HeadlessFont& HeadlessForm::FontOf(ControlId control) { return State(control).font; }

void HeadlessForm::PopupMenu(ControlId menu, int leftTwips, int topTwips) {
    // Recorded before the choice is acted on, so the check marks are those the menu opened with.
    popups_.push_back({menu, leftTwips, topTwips, State(ControlId::m_File).checked,
                       State(ControlId::m_Fol).checked});
    if (popupChoices_.empty()) return;
    const std::optional<ControlId> choice = popupChoices_.front();
    // Taken off the queue before OnClick, so a pop-up opened by that handler uses the next choice.
    popupChoices_.pop_front();
    if (choice) events_->OnClick(*choice);
}

std::vector<FormControl*> HeadlessForm::Controls() {
    std::vector<FormControl*> result;
    for (const auto& control : controls_) {
        if (control->layout.kind != ControlKind::Window) result.push_back(control.get());
    }
    return result;
}

void HeadlessForm::RaiseListChanged() {
    if (events_ != nullptr) events_->OnListChanged();
}

const HeadlessForm::ControlState& HeadlessForm::State(ControlId control) const {
    for (const auto& state : controls_) {
        if (state->layout.id == control) return *state;
    }
    throw std::out_of_range("the layout has no such control");
}

HeadlessForm::ControlState& HeadlessForm::State(ControlId control) {
    return const_cast<ControlState&>(std::as_const(*this).State(control));
}

}  // namespace tolvex
