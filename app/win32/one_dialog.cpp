#include "app/win32/one_dialog.h"

#include "app/win32/win32_form.h"

namespace tolvex {
namespace {

// A switch run, a copy in another session or another program holds the lock.
constexpr const wchar_t* kLockHeldMessage =
    L"Install.exe が一つだけ動くように使う名前を、\r\n"
    L"別の Install.exe か、ほかのプログラムが\r\n"
    L"すでに使っています。起動できません。\r\n"
    L"\r\n"
    L"実行中の Install.exe を終了してから、\r\n"
    L"もう一度起動してください。";

// The dialog that starts the program for all users closes right after the start.
constexpr ULONGLONG kHandOverMilliseconds = 10000;
constexpr DWORD kHandOverPollMilliseconds = 100;

}  // namespace

bool OneDialogAtATime::Take(const wchar_t* caption, Toolkit& toolkit, bool handedOver) {
    const ULONGLONG deadline = GetTickCount64() + (handedOver ? kHandOverMilliseconds : 0);
    for (;;) {
        instance_.emplace(kOneInstanceName);
        if (instance_->First()) return true;
        if (GetTickCount64() >= deadline) break;
        instance_.reset();
        Sleep(kHandOverPollMilliseconds);
    }
    if (!Win32Form::BringRunningToFront(caption)) {
        toolkit.ShowMessage(kLockHeldMessage, MessageIcon::Error);
    }
    return false;
}

}  // namespace tolvex
