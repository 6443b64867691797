#include "dialog/caption_refusal.h"

#include "platform/decimal_text.h"
#include "registration/fault_texts.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kNothingChanged = L"インストールできません。何も変更していません。";

// What the box is about: the file, the command's caption, or one character of it.
std::wstring Subject(const RefusedCaption& refused) {
    if (!NamesTheCommand(refused.fault)) return L"";
    const std::wstring command = L"コマンド " + DecimalText(refused.command) + L" の名前";
    if (refused.character == 0) {
        return command + L"は、Install.ini にあるとおりには\r\n書き込めません。\r\n";
    }
    return command + L"の " + DecimalText(static_cast<long long>(refused.character)) +
           L" 文字目（" + CodePointName(refused.code) + L"）は、\r\n";
}

}  // namespace

std::wstring CaptionRefusalMessage(const RefusedCaption& refused) {
    const FaultText& text = TextOf(refused.fault);
    return Subject(refused) + text.boxWhy + L"\r\n" + kNothingChanged + L"\r\n\r\n" +
           text.boxWhatToDo;
}

}  // namespace tolvex
