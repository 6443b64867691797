// The smallest dialog of the set-up dialog's kind: one list view and three buttons in a
// fixed window, shown and then waiting for input. The start-up benchmark measures it as
// the reference for Install.exe.
#include <windows.h>

#include <commctrl.h>

namespace {

constexpr wchar_t kClassName[] = L"TolvexMinimalDialog";
constexpr wchar_t kTitle[] = L"Tolvex Minimal Dialog";

// Every child is a tab stop, so IsDialogMessageW can move the focus between them, in the order of
// their creation.
void AddChild(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, int left,
              int top, int width, int height) {
    CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, left, top,
                    width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void AddControls(HWND window) {
    // Positions are client pixels. The buttons end at 184 + 73 = 257 across, and the last one at
    // 96 + 25 = 121 down.
    AddChild(window, WC_LISTVIEWW, L"", WS_BORDER | LVS_LIST, 16, 32, 161, 88);
    AddChild(window, L"BUTTON", L"Install", BS_PUSHBUTTON, 184, 32, 73, 25);
    AddChild(window, L"BUTTON", L"Uninstall", BS_PUSHBUTTON, 184, 64, 73, 25);
    AddChild(window, L"BUTTON", L"Exit", BS_PUSHBUTTON, 184, 96, 73, 25);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // WM_CREATE arrives inside CreateWindowExW, so the controls exist before the window is
            // first shown.
            AddControls(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    // The list view's class has to be registered before AddControls creates one; the button class
    // is built into the system.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background may be a system colour index plus one; the one keeps index 0 distinct
    // from a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
    // Without WS_THICKFRAME the user cannot resize the window. 278 by 240 is the outer size,
    // caption and frame included.
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, kTitle, WS_CAPTION | WS_SYSMENU,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 278, 240, nullptr, nullptr,
                                  instance, nullptr);
    ShowWindow(window, showCommand);
    // Paints at once instead of waiting until the message queue is empty.
    UpdateWindow(window);
    MSG message;
    // Zero is WM_QUIT, posted on WM_DESTROY, and -1 is an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A message that IsDialogMessageW took has already been dispatched and must not be
        // dispatched again.
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
