// The dialog font: finding an installed screen font and giving it to a dialog's
// controls.
#pragma once

#include <string>

#include "platform/form_controls.h"
#include "platform/toolkit.h"

namespace tolvex {

// The Japanese character set of the Windows font model (Shift JIS).
inline constexpr int kShiftJisCharset = 128;

// True when one of the screen fonts has exactly this face name.
bool FontInstalled(Toolkit& toolkit, const std::wstring& faceName);

// Gives every control of the dialog the face name with the Japanese character set,
// and the size in points to every control whose size is not 9 points. Timers, images,
// menus and Winsock controls are passed over, and a "Webdings" face is kept. A property
// that cannot be read or set stays as it was; nothing fails.
void ApplyFormFont(ControlCollection& dialog, const std::wstring& faceName,
                   const std::wstring& sizeText);

}  // namespace tolvex
