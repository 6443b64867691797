// What each fault that stops the program before a change tells the user: the lines of the
// dialog's box in Japanese, and the English line of a run without a window. One row per
// fault kind, so that the box and the line never tell different faults.
#pragma once

#include <string>

#include "registration/startup_checks.h"
#include "settings/caption_check.h"

namespace tolvex {

struct FaultText {
    // The box's lines on what is wrong, and its last lines on what to do.
    const wchar_t* boxWhy;
    const wchar_t* boxWhatToDo;
    // The line's reason, after the subject that its caller names, and its end.
    const wchar_t* lineWhy;
    const wchar_t* lineEnd;
};

// Every fault but FolderFault::None has its row; None has empty texts.
const FaultText& TextOf(FolderFault fault);
const FaultText& TextOf(CaptionFault fault);

// A folder fault's advice, boxWhatToDo, with the folder that it suggests moving to.
std::wstring WithSuggestedFolder(const wchar_t* text, const std::wstring& folder);

// Whether the fault lies in one caption, which its box and line then name, rather than
// in the settings file as a whole.
bool NamesTheCommand(CaptionFault fault);

}  // namespace tolvex
