// The application-wide parts of the toolkit on Win32: message boxes, message
// processing, the input box, the screen fonts and the shell's association notice.
#pragma once

#include "platform/application.h"
#include "platform/toolkit.h"

namespace tolvex {

class Win32Toolkit final : public Toolkit {
public:
    explicit Win32Toolkit(const Application& app) : app_(app) {}

    void ShowMessage(const std::wstring& text, MessageIcon icon) override;
    bool AskYesNo(const std::wstring& text) override;
    void ProcessMessages() override;
    std::optional<std::wstring> InputBox(const std::wstring& prompt, const std::wstring& title,
                                         const std::wstring& defaultAnswer,
                                         const std::wstring& helpFile, int helpTopic) override;
    // Lists the one family: listing every screen font costs start-up most of a
    // millisecond, listing one a hundredth of that.
    bool ScreenFontInstalled(const std::wstring& faceName) override;
    void NotifyAssociationsChanged() override;

private:
    const Application& app_;
};

}  // namespace tolvex
