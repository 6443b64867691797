// A modal input box: a prompt, an edit field with the default answer, OK, Cancel and,
// when a help file is given, a help button that opens it at the topic.
#pragma once

#include <optional>
#include <string>

#include <windows.h>

namespace tolvex {

struct InputBoxContent {
    std::wstring prompt;
    std::wstring title;
    std::wstring defaultAnswer;
    std::wstring helpFile;
    int helpTopic = 0;
};

// The typed text on OK (maybe empty); no value on Cancel or when the box was closed.
std::optional<std::wstring> RunInputBox(HWND owner, const InputBoxContent& request);

}  // namespace tolvex
