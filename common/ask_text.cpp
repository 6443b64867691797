/*
 * Passes the question on to the toolkit's input box and turns a missing answer into the one-NUL
 * text, which differs from an emptied field.
 */
#include "common/ask_text.h"

namespace tolvex {

std::wstring AskText(const Services& services, const std::wstring& prompt,
                     const std::wstring& title, const std::wstring& defaultAnswer,
                     const std::wstring& helpFile, std::int32_t helpTopic) {
    return services.toolkit.InputBox(prompt, title, defaultAnswer, helpFile, helpTopic)
        .value_or(kAskTextCancelled);
}

}  // namespace tolvex
