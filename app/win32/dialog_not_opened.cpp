#include "app/win32/dialog_not_opened.h"

#include "platform/win32/starter_console.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kBoxText =
    L"ダイアログを開けませんでした。\r\n"
    L"何も変更していません。\r\n\r\n"
    L"ほかのプログラムを終了してから、\r\n"
    L"Install.exe をもう一度起動してください。";
constexpr const wchar_t* kLine =
    L"Cannot run: Windows could not make the dialog's window. Nothing was changed.";

}  // namespace

void ReportDialogNotOpened(Toolkit& toolkit) {
    WriteLineForStarter(kLine);
    toolkit.ShowMessage(kBoxText, MessageIcon::Error);
}

}  // namespace tolvex
