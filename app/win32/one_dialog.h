// One dialog at a time: two would undo each other's work. The lock is taken once start-up
// has passed its checks, right before the dialog is shown, so that a start that ends in a
// stop box never keeps another from showing its dialog.
#pragma once

#include <optional>

#include "platform/toolkit.h"
#include "platform/win32/single_instance.h"

namespace tolvex {

// The name of the lock that every start of the program takes.
inline constexpr const wchar_t* kOneInstanceName = L"Tolvex.Install";

class OneDialogAtATime {
public:
    // True when this start holds the lock for as long as this object lives; false when
    // another dialog runs, whose window of this caption is then brought to the front, or,
    // when no such window shows, after a stop box that says who may hold the lock. A lock
    // that is being handed over is waited for a few seconds first.
    bool Take(const wchar_t* caption, Toolkit& toolkit, bool handedOver = false);

private:
    std::optional<SingleInstance> instance_;
};

}  // namespace tolvex
