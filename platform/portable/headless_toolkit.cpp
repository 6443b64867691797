#include "platform/portable/headless_toolkit.h"

namespace tolvex {

void HeadlessToolkit::ShowMessage(const std::wstring& text, MessageIcon icon) {
    // The title is copied now, so a later change leaves earlier records alone.
    messages.push_back({text, icon, app_.Title()});
}

bool HeadlessToolkit::AskYesNo(const std::wstring& text) {
    questions.push_back(text);
    if (yesNoAnswers.empty()) return false;
    const bool yes = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return yes;
}

void HeadlessToolkit::ProcessMessages() {
    // Counted first, so the hook finds its own yield included.
    ++yields;
    if (onYield) onYield();
}

std::optional<std::wstring> HeadlessToolkit::InputBox(const std::wstring& prompt,
                                                      const std::wstring& title,
                                                      const std::wstring& defaultAnswer,
                                                      const std::wstring& helpFile, int helpTopic) {
    // Recorded even when no answer is left.
    inputRequests.push_back({prompt, title, defaultAnswer, helpFile, helpTopic});
    if (inputAnswers.empty()) return std::nullopt;
    std::optional<std::wstring> answer = std::move(inputAnswers.front());
    inputAnswers.pop_front();
    return answer;
}

}  // namespace tolvex
