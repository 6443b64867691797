// The details button: the pop-up menu that sets the targets of the current command.
#include "dialog/fmain.h"
#include "registration/target_flags.h"

namespace tolvex {

// The current item's target bits become the check marks of the two menu entries, and the marks
// found when the PopupMenu call returns are packed back into the item's data.
void Fmain::ShowDetails() {
    CheckList& list = form_.Installs();
    const int index = list.CurrentIndex();
    if (index < 0) return;
    const std::int32_t data = list.ItemData(index);
    form_.SetMenuChecked(ControlId::m_File, HasFlag(data, TargetFiles));
    form_.SetMenuChecked(ControlId::m_Fol, HasFlag(data, TargetFolders));
    const TwipsRect button = form_.Bounds(ControlId::comOP);
    form_.PopupMenu(ControlId::m, button.left, button.top + button.height);
    const std::int32_t chosen = (form_.MenuChecked(ControlId::m_File) ? TargetFiles : 0) |
                                (form_.MenuChecked(ControlId::m_Fol) ? TargetFolders : 0);
    list.SetItemData(index, chosen);
    // With no target left the item is unchecked, and its data returns to 3, both targets, so
    // checking it again does not start from 0.
    if (chosen == 0) {
        list.SetChecked(index, false);
        list.SetItemData(index, kBothTargets);
    }
}

}  // namespace tolvex
