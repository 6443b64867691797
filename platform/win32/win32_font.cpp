#include "platform/win32/win32_font.h"

#include <cmath>
#include <cwchar>
#include <utility>

#include <windows.h>

namespace tolvex {
namespace {

constexpr double kPointsPerInch = 72.0;

}  // namespace

LOGFONTW DefaultControlFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        return metrics.lfMessageFont;
    }
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return font;
}

Win32ControlFont::Win32ControlFont(HWND control, const LOGFONTW& initial, UINT dpi,
                                   std::function<void()> onChanged)
    : control_(control), dpi_(dpi), onChanged_(std::move(onChanged)) {
    Apply(initial);
}

std::optional<LOGFONTW> Win32ControlFont::Current() const {
    auto font = reinterpret_cast<HFONT>(SendMessageW(control_, WM_GETFONT, 0, 0));
    if (font == nullptr) return std::nullopt;
    LOGFONTW description{};
    if (GetObjectW(font, sizeof description, &description) != sizeof description) {
        return std::nullopt;
    }
    return description;
}

bool Win32ControlFont::Apply(const LOGFONTW& description) {
    HFONT font = CreateFontIndirectW(&description);
    if (font == nullptr) return false;
    SendMessageW(control_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    font_.Reset(font);
    if (onChanged_) onChanged_();
    return true;
}

std::optional<std::wstring> Win32ControlFont::Name() const {
    const auto font = Current();
    if (!font) return std::nullopt;
    return std::wstring(font->lfFaceName);
}

bool Win32ControlFont::SetName(const std::wstring& faceName) {
    auto font = Current();
    if (!font || faceName.size() >= LF_FACESIZE) return false;
    wcsncpy(font->lfFaceName, faceName.c_str(), LF_FACESIZE);
    return Apply(*font);
}

std::optional<int> Win32ControlFont::Charset() const {
    const auto font = Current();
    if (!font) return std::nullopt;
    return static_cast<int>(font->lfCharSet);
}

bool Win32ControlFont::SetCharset(int charset) {
    auto font = Current();
    if (!font || charset < 0 || charset > 255) return false;
    font->lfCharSet = static_cast<BYTE>(charset);
    return Apply(*font);
}

std::optional<double> Win32ControlFont::Size() const {
    const auto font = Current();
    if (!font) return std::nullopt;
    return std::abs(font->lfHeight) * kPointsPerInch / dpi_;
}

bool Win32ControlFont::SetSize(double points) {
    auto font = Current();
    if (!font || !(points > 0)) return false;
    font->lfHeight = -static_cast<LONG>(std::lround(points * dpi_ / kPointsPerInch));
    font->lfWidth = 0;
    return Apply(*font);
}

void Win32ControlFont::Rescale(UINT dpi) {
    auto font = Current();
    if (!font || dpi == dpi_) return;
    font->lfHeight = MulDiv(font->lfHeight, static_cast<int>(dpi), static_cast<int>(dpi_));
    dpi_ = dpi;
    Apply(*font);
}

}  // namespace tolvex
