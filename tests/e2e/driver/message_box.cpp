#include "tests/e2e/driver/message_box.h"

#include "platform/win32/scoped_win32.h"
#include "tests/e2e/driver/wait.h"
#include "tests/e2e/driver/windows_of_process.h"

namespace tolvex::e2e {
namespace {

constexpr int kMessageTextId = 0xFFFF;  // the static control that holds a box's text

struct ChildSearch {
    HWND icon = nullptr;
    std::wstring longestText;
};

BOOL CALLBACK InspectChild(HWND child, LPARAM parameter) {
    auto& search = *reinterpret_cast<ChildSearch*>(parameter);
    if (ClassName(child) != L"Static" && ClassName(child) != L"STATIC") return TRUE;
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        if (IsWindowVisible(child)) search.icon = child;
    } else if (WindowText(child).size() > search.longestText.size()) {
        search.longestText = WindowText(child);
    }
    return TRUE;
}

// Tells the stop icon (red) from the information icon (blue) by the pixels shown.
BoxIcon IconShown(HWND icon) {
    if (icon == nullptr) return BoxIcon::None;
    RECT area{};
    GetWindowRect(icon, &area);
    const ScopedDc screen(nullptr);
    int red = 0;
    int blue = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF pixel = GetPixel(screen.Get(), x, y);
            const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
            if (r > 150 && g < 110 && b < 110) ++red;
            if (b > 150 && r < 110) ++blue;
        }
    }
    if (red == 0 && blue == 0) return BoxIcon::None;
    return red > blue ? BoxIcon::Error : BoxIcon::Information;
}

// Wine does not break a line too long for the screen, as Windows does, and centres a box
// wider than the screen; the box then goes to the screen's left edge, where its icon is.
void BringIconOnScreen(HWND box) {
    RECT area{};
    GetWindowRect(box, &area);
    if (area.left >= 0) return;
    SetWindowPos(box, nullptr, 0, area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

std::vector<HWND> MessageBoxes(DWORD processId) {
    std::vector<HWND> boxes;
    for (HWND window : TopLevelWindows(processId, L"#32770")) {
        if (IsWindowVisible(window)) boxes.push_back(window);
    }
    return boxes;
}

MessageBoxView ReadMessageBox(HWND box) {
    ChildSearch search;
    EnumChildWindows(box, InspectChild, reinterpret_cast<LPARAM>(&search));
    HWND text = GetDlgItem(box, kMessageTextId);
    MessageBoxView view{box, WindowText(box),
                        text != nullptr ? WindowText(text) : search.longestText, BoxIcon::None};
    BringIconOnScreen(box);
    // The icon is read from the screen, so wait until the box has been painted.
    view.icon = WaitFor([&] { return IconShown(search.icon); }, std::chrono::milliseconds(3000));
    return view;
}

std::optional<MessageBoxView> WaitForMessageBox(DWORD processId,
                                                std::chrono::milliseconds timeout) {
    HWND box = WaitFor(
        [&]() -> HWND {
            const std::vector<HWND> boxes = MessageBoxes(processId);
            return boxes.empty() ? nullptr : boxes.front();
        },
        timeout);
    if (box == nullptr) return std::nullopt;
    return ReadMessageBox(box);
}

void PressOk(HWND box) {
    HWND ok = GetDlgItem(box, IDOK);
    if (ok != nullptr) {
        PostMessageW(ok, BM_CLICK, 0, 0);
    } else {
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
}

}  // namespace tolvex::e2e
