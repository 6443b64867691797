// A toolkit without a screen: it records what the program shows and answers input
// boxes from a script, so that tests can drive the program and look at the result.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/toolkit.h"

namespace tolvex {

struct ShownMessage {
    std::wstring text;
    MessageIcon icon;
    std::wstring title;
};

struct InputBoxRequest {
    std::wstring prompt;
    std::wstring title;
    std::wstring defaultAnswer;
    std::wstring helpFile;
    int helpTopic;
};

class HeadlessToolkit final : public Toolkit {
public:
    explicit HeadlessToolkit(const Application& app) : app_(app) {}

    void ShowMessage(const std::wstring& text, MessageIcon icon) override;
    // Recorded with the questions; answered from the script, No when it is empty.
    bool AskYesNo(const std::wstring& text) override;
    void ProcessMessages() override;
    std::optional<std::wstring> InputBox(const std::wstring& prompt, const std::wstring& title,
                                         const std::wstring& defaultAnswer,
                                         const std::wstring& helpFile, int helpTopic) override;
    bool ScreenFontInstalled(const std::wstring& faceName) override {
        return std::find(screenFonts.begin(), screenFonts.end(), faceName) != screenFonts.end();
    }
    void NotifyAssociationsChanged() override { ++associationNotices; }

    std::vector<ShownMessage> messages;
    std::vector<std::wstring> questions;
    std::deque<bool> yesNoAnswers;
    int yields = 0;
    std::function<void()> onYield;  // runs at every yield, as pending input would
    std::vector<std::wstring> screenFonts;
    int associationNotices = 0;
    // The answers of the coming input boxes in order; no value is a Cancel. An input
    // box without an answer left is cancelled.
    std::deque<std::optional<std::wstring>> inputAnswers;
    std::vector<InputBoxRequest> inputRequests;

private:
    const Application& app_;
};

}  // namespace tolvex
