#include "platform/win32/win32_toolkit.h"

#include <string_view>

#include "platform/win32/modal_loan.h"
#include "platform/win32/pending_input.h"
#include "platform/win32/scoped_win32.h"
#include "platform/win32/system_function.h"
#include "platform/win32/win32_input_box.h"

#include <windows.h>

#include <shlobj.h>

namespace tolvex {
namespace {

UINT IconStyle(MessageIcon icon) {
    return icon == MessageIcon::Error ? MB_ICONERROR : MB_ICONINFORMATION;
}

struct FaceSearch {
    std::wstring_view faceName;
    bool found;
};

// The system matches the family's name without regard to case and reports it as it names
// the family; only the name exactly as asked counts.
int CALLBACK MatchFaceName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM search) {
    auto& wanted = *reinterpret_cast<FaceSearch*>(search);
    if (wanted.faceName == font->lfFaceName) wanted.found = true;
    return wanted.found ? 0 : 1;
}

// The control that had the focus before a modal box gets it back, as in a dialog box;
// the next one in the tab order if it has been disabled meanwhile.
void RestoreFocus(HWND control) {
    if (control == nullptr || !IsWindow(control)) return;
    HWND parent = GetParent(control);
    if (!IsWindowEnabled(control) && parent != nullptr) {
        control = GetNextDlgTabItem(parent, control, FALSE);
    }
    if (control != nullptr) SetFocus(control);
}

// A window that holds its input is lent to the box, so that it gets the activation back,
// not another program, when the box closes; then it holds its input again.
int ShowBox(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) {
    const ModalLoan loan(owner);
    return MessageBoxW(owner, text.c_str(), title.c_str(), style);
}

}  // namespace

void Win32Toolkit::ShowMessage(const std::wstring& text, MessageIcon icon) {
    HWND focus = GetFocus();
    HWND owner = GetActiveWindow();
    // A key or click that came before the box was meant for what was there then; it
    // closes no box unread.
    DropPendingInput();
    ShowBox(owner, text, app_.Title(), MB_OK | IconStyle(icon));
    RestoreFocus(focus);
}

bool Win32Toolkit::AskYesNo(const std::wstring& text) {
    HWND focus = GetFocus();
    HWND owner = GetActiveWindow();
    DropPendingInput();
    const int answer =
        ShowBox(owner, text, app_.Title(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
    RestoreFocus(focus);
    return answer == IDYES;
}

void Win32Toolkit::ProcessMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for the message loop, which ends with it.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        HWND active = GetActiveWindow();
        if (active != nullptr && IsDialogMessageW(active, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::optional<std::wstring> Win32Toolkit::InputBox(const std::wstring& prompt,
                                                   const std::wstring& title,
                                                   const std::wstring& defaultAnswer,
                                                   const std::wstring& helpFile, int helpTopic) {
    return RunInputBox(GetActiveWindow(), {prompt, title, defaultAnswer, helpFile, helpTopic});
}

bool Win32Toolkit::ScreenFontInstalled(const std::wstring& faceName) {
    LOGFONTW family{};
    if (faceName.empty() || faceName.size() >= LF_FACESIZE) return false;
    faceName.copy(family.lfFaceName, faceName.size());
    family.lfCharSet = DEFAULT_CHARSET;
    FaceSearch search{faceName, false};
    const ScopedDc screen(nullptr);
    EnumFontFamiliesExW(screen.Get(), &family, MatchFaceName, reinterpret_cast<LPARAM>(&search), 0);
    return search.found;
}

void Win32Toolkit::NotifyAssociationsChanged() {
    // The shell is loaded when it is first needed, not with the dialog.
    using Notify = void(WINAPI*)(LONG, UINT, LPCVOID, LPCVOID);
    const auto notify = LoadSystemFunction<Notify>(L"shell32.dll", "SHChangeNotify");
    if (notify != nullptr) {
        notify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    }
}

}  // namespace tolvex
