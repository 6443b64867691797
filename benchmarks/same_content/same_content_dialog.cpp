// The set-up dialog's window as a bare Win32 program: the same window, controls,
// captions, creation order, font, size, icon and manifest, the five items checked as on a
// machine where nothing is installed and the line of the scope for all users (the scope
// of an administrator, which Wine's user is), and nothing else: no settings file, no
// registry, no file checks. The start-up benchmark measures it as what showing exactly that window
// costs, the reference for Install.exe.
#include <windows.h>

#include <commctrl.h>

// Built a second time with marks between its phases, for the start-up phase report.
#ifdef TOLVEX_PHASE_MARKS
#include "benchmarks/support/phase_marks.h"
#define PHASE_MARK(name) tolvex::bench::Mark(name)
#define PHASE_WATCH(title) tolvex::bench::WatchForIdle(title)
#define PHASE_PRINT() tolvex::bench::PrintMarks()
#else
// In the plain build the three macros expand to nothing, so their arguments vanish before
// compiling and the program has no watching thread and no output.
#define PHASE_MARK(name)
#define PHASE_WATCH(title)
#define PHASE_PRINT()
#endif

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_CLOSE reaches DefWindowProcW, which destroys the window and so brings WM_DESTROY here.
    // The quit message then ends the loop in wWinMain.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// One function on purpose: the reference is what a bare program of this window is.
// NOLINTNEXTLINE(readability-function-size)
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    PHASE_MARK("main");
    PHASE_WATCH(L"Tolvex [ Install ]");
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    PHASE_MARK("common controls");

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = instance;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.hIcon = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                   GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
    windowClass.lpszClassName = L"TolvexSameContent";
    RegisterClassExW(&windowClass);
    WNDCLASSEXW ownerClass{};
    ownerClass.cbSize = sizeof ownerClass;
    ownerClass.hInstance = instance;
    ownerClass.lpfnWndProc = DefWindowProcW;
    ownerClass.lpszClassName = L"TolvexSameContentOwner";
    RegisterClassExW(&ownerClass);

    // A hidden owner keeps the window out of the task bar.
    HWND owner = CreateWindowExW(0, ownerClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                 nullptr, instance, nullptr);
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    constexpr DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    HWND window = CreateWindowExW(exStyle, windowClass.lpszClassName, L"Tolvex [ Install ]", style,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner,
                                  nullptr, instance, nullptr);
    const UINT dpi = GetDpiForWindow(window);
    const auto px = [dpi](int twips) { return MulDiv(twips, static_cast<int>(dpi), 1440); };
    RECT frame{0, 0, px(4080), px(3750)};
    AdjustWindowRectExForDpi(&frame, style, FALSE, exStyle, dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PHASE_MARK("window made");

    // The message font of the screen with the dialog's face, character set and size.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    LOGFONTW description = metrics.lfMessageFont;
    lstrcpynW(description.lfFaceName, L"MS UI Gothic", LF_FACESIZE);
    description.lfCharSet = SHIFTJIS_CHARSET;
    description.lfHeight = -MulDiv(9, static_cast<int>(dpi), 72);
    description.lfWidth = 0;
    HFONT font = CreateFontIndirectW(&description);

    // In the order of the keyboard focus.
    struct Child {
        const wchar_t* className;
        const wchar_t* caption;
        DWORD style;
        DWORD exStyle;
        int left, top, width, height;
    };
    constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    constexpr DWORD button = child | WS_TABSTOP | BS_PUSHBUTTON;
    constexpr DWORD label = child | SS_LEFT | SS_NOPREFIX;
    const Child children[] = {
        {WC_LISTVIEWW, L"",
         child | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
             LVS_SHOWSELALWAYS,
         WS_EX_CLIENTEDGE, 240, 480, 2415, 1320},
        {L"BUTTON", L"ｲﾝｽﾄｰﾙ", button, 0, 2760, 480, 1095, 375},
        {L"BUTTON", L"ｱﾝｲﾝｽﾄｰﾙ", button, 0, 2760, 960, 1095, 375},
        {L"BUTTON", L"終了", button, 0, 2760, 1440, 1095, 375},
        {L"BUTTON", L"", button, 0, 120, 480, 135, 1335},
        {L"BUTTON", L"詳細", button, 0, 2760, 2580, 1095, 375},
        {L"BUTTON", L"ヒント", child | BS_GROUPBOX, 0, 60, 1920, 3975, 1095},
        {L"STATIC", L" ", label, 0, 300, 2160, 3375, 735},
        {L"STATIC", L"ｲﾝｽﾄｰﾙする項目にチェックを入れてください", label, 0, 240, 120, 3345, 180},
        {L"STATIC", L"このコンピューターのすべてのユーザーの\r\nメニューに追加します", label, 0,
         240, 3090, 3720, 540},
    };
    HWND windows[sizeof children / sizeof children[0]] = {};
    int id = 1000;
    for (int i = 0; i < static_cast<int>(sizeof children / sizeof children[0]); ++i) {
        const Child& c = children[i];
        windows[i] =
            CreateWindowExW(c.exStyle, c.className, c.caption, c.style, px(c.left), px(c.top),
                            px(c.width), px(c.height), window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
        SendMessageW(windows[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    HWND list = windows[0];
    HWND uninstall = windows[2];
    HWND frameBox = windows[6];
    SetWindowPos(frameBox, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    // The heading and the line of the scope fitted to their text.
    constexpr int fitted[] = {8, 9};
    for (const int i : fitted) {
        HDC dc = GetDC(windows[i]);
        HGDIOBJ previous = SelectObject(dc, font);
        RECT extent{};
        DrawTextW(dc, children[i].caption, -1, &extent, DT_CALCRECT | DT_NOPREFIX);
        SelectObject(dc, previous);
        ReleaseDC(windows[i], dc);
        SetWindowPos(windows[i], nullptr, 0, 0, extent.right, extent.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    PHASE_MARK("controls made");

    ListView_SetExtendedListViewStyle(list, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    RECT listClient{};
    GetClientRect(list, &listClient);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = listClient.right;
    ListView_InsertColumn(list, 0, &column);
    const wchar_t* const items[] = {L"ロングファイル名をコピー", L"ロングパス名をコピー",
                                    L"DOSファイル名をコピー", L"DOSパス名をコピー",
                                    L"詳細情報をコピー"};
    for (int i = 0; i < 5; ++i) {
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = i;
        item.pszText = const_cast<wchar_t*>(items[i]);
        item.lParam = 3;
        ListView_InsertItem(list, &item);
        ListView_SetCheckState(list, i, TRUE);
    }
    EnableWindow(uninstall, FALSE);
    PHASE_MARK("items added");

    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    ListView_SetItemState(list, 0, LVIS_FOCUSED, LVIS_FOCUSED);
    SetFocus(list);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    DestroyWindow(owner);
    PHASE_PRINT();
    return 0;
}
