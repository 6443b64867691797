#include "dialog/caption_refusal.h"

#include "platform/decimal_text.h"
#include "registration/fault_texts.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kNothingChanged = L"インストールできません。何も変更していません。";

}  // namespace

std::wstring CaptionRefusalMessage(const RefusedCaption& refused) {
    const FaultText& text = TextOf(refused.fault);
    const std::wstring command =
        NamesTheCommand(refused.fault)
            ? L"コマンド " + DecimalText(refused.command) +
                  L" の名前は、Install.ini にあるとおりには\r\n書き込めません。\r\n"
            : L"";
    return command + text.boxWhy + L"\r\n" + kNothingChanged + L"\r\n\r\n" + text.boxWhatToDo;
}

}  // namespace tolvex
