// Asking the user for a line of text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"

namespace tolvex {

// The text that AskText gives when the user cancels: one NUL character.
inline const std::wstring kAskTextCancelled(1, L'\0');

// Shows the modal input box at its default place with the prompt, the title, the default
// answer typed in, and the help file and topic for its help button. Gives the answer as
// typed (the empty text for an emptied field), or kAskTextCancelled when the user
// cancelled or closed the box.
std::wstring AskText(const Services& services, const std::wstring& prompt,
                     const std::wstring& title, const std::wstring& defaultAnswer,
                     const std::wstring& helpFile, std::int32_t helpTopic);

}  // namespace tolvex
