#include "platform/win32/win32_window.h"

#include "platform/win32/scoped_win32.h"

#include <windows.h>

namespace tolvex {
namespace {

constexpr int kTwipsPerInch = 1440;

}  // namespace

int TwipsToPixels(int twips, UINT dpi) {
    // MulDiv multiplies in 64 bits and rounds to nearest: 100 twips at 96 dpi are 6.67, so 7
    // pixels.
    return MulDiv(twips, static_cast<int>(dpi), kTwipsPerInch);
}

int PixelsToTwips(int pixels, UINT dpi) {
    // Rounding makes the way back inexact: those 7 pixels give 105 twips.
    return MulDiv(pixels, kTwipsPerInch, static_cast<int>(dpi));
}

RECT TwipsToPixels(const TwipsRect& bounds, UINT dpi) {
    const int left = TwipsToPixels(bounds.left, dpi);
    const int top = TwipsToPixels(bounds.top, dpi);
    // The width is converted by itself, so equal widths stay equal wherever they stand: left 100
    // and width 100 give 7 and 14, though 200 twips alone give 13.
    return {left, top, left + TwipsToPixels(bounds.width, dpi),
            top + TwipsToPixels(bounds.height, dpi)};
}

std::wstring WindowText(HWND window) {
    // One more for the NUL. The reported length may exceed the text, so the string is then cut to
    // what was copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void SizeToText(HWND window) {
    const std::wstring text = WindowText(window);
    RECT extent{};
    {
        const ScopedDc dc(window);
        const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
        const ScopedSelect selected(dc.Get(), font);
        DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent,
                  DT_CALCRECT | DT_NOPREFIX);
    }
    SetWindowPos(window, nullptr, 0, 0, extent.right, extent.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void OpenHelpTopic(HWND owner, const std::wstring& helpFile, int topic) {
    if (helpFile.empty()) return;
    if (topic == 0) {
        WinHelpW(owner, helpFile.c_str(), HELP_FINDER, 0);
    } else {
        WinHelpW(owner, helpFile.c_str(), HELP_CONTEXT, static_cast<ULONG_PTR>(topic));
    }
}

}  // namespace tolvex
