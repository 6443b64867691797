// The application-wide parts of the dialog toolkit: message boxes and message
// processing. A dialog window's controls are in platform/form_controls.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvex {

enum class MessageIcon { Error = 16, Information = 64 };

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // A modal box with an OK button, the icon and the application's title.
    virtual void ShowMessage(const std::wstring& text, MessageIcon icon) = 0;
    // A modal box with Yes and No, the warning icon and the application's title, No the
    // default button; true when the user chose Yes.
    virtual bool AskYesNo(const std::wstring& text) = 0;
    // Processes the pending messages of the window system once and returns.
    virtual void ProcessMessages() = 0;
    // A modal input box with OK, Cancel and a help button that opens the help file at
    // the topic. No value when the user cancelled; the typed text (maybe empty) on OK.
    virtual std::optional<std::wstring> InputBox(const std::wstring& prompt,
                                                 const std::wstring& title,
                                                 const std::wstring& defaultAnswer,
                                                 const std::wstring& helpFile, int helpTopic) = 0;
    // Whether a screen font's family has exactly this face name, as the platform names
    // its families.
    virtual bool ScreenFontInstalled(const std::wstring& faceName) = 0;
    // Tells the shell that file associations changed, so Explorer rereads its menus.
    virtual void NotifyAssociationsChanged() = 0;
};

}  // namespace tolvex
