/*
 * Builds the message for a refused caption from fixed parts: the command's number, the reason, the
 * assurance that nothing was changed and the advice. Only the reason and the advice depend on the
 * fault, and ReasonOf picks them as a pair.
 */
#include "dialog/caption_refusal.h"

#include "platform/decimal_text.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kNothingChanged = L"インストールできません。何も変更していません。";
// Goes with the undecodable file only, where saving in another encoding can help; the remaining
// faults lie in the name itself and get kOtherCharacters.
constexpr const wchar_t* kSaveAsUtf16 =
    L"Install.ini を文字コード「UTF-16 LE」（メモ帳では「Unicode」）で\r\n"
    L"保存し直すか、名前にほかの文字を使ってから、\r\n"
    L"Install.exe をもう一度起動してください。";
constexpr const wchar_t* kOtherCharacters =
    L"Install.ini で名前にほかの文字を使ってから、\r\n"
    L"Install.exe をもう一度起動してください。";

// Both pointers refer to string literals, which last for the whole run, so a Reason can be
// returned and copied freely.
struct Reason {
    const wchar_t* why;
    const wchar_t* whatToDo;
};

Reason ReasonOf(CaptionFault fault) {
    switch (fault) {
        case CaptionFault::Undecodable:
            return {
                L"Install.ini に読み取れない文字があります。\r\n"
                L"ファイルが別の文字コードで保存されています。",
                kSaveAsUtf16};
        case CaptionFault::NotInCodePage:
            return {L"名前に、この環境で扱えない文字が含まれています。", kOtherCharacters};
        case CaptionFault::IndirectString:
            return {
                L"名前が「@」で始まっています。\r\n"
                L"エクスプローラーはこの名前をファイルへの参照として読みます。",
                kOtherCharacters};
        case CaptionFault::ControlCharacter:
            return {L"名前に、タブや改行などの制御文字が含まれています。", kOtherCharacters};
    }
    // Reached only by a value outside the cases above; the message then has an empty line for its
    // reason.
    return {L"", kOtherCharacters};
}

}  // namespace

std::wstring CaptionRefusalMessage(const RefusedCaption& refused) {
    const Reason reason = ReasonOf(refused.fault);
    return L"コマンド " + DecimalText(refused.command) +
           L" の名前は、Install.ini にあるとおりには書き込めません。\r\n" + reason.why + L"\r\n" +
           kNothingChanged + L"\r\n\r\n" + reason.whatToDo;
}

}  // namespace tolvex
