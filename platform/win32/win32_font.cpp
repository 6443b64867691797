/*
 * Keeps each control's font as a LOGFONTW and turns it into a GDI font on request. The setters
 * only edit the description and mark it pending; Realize then gets a handle from the shared
 * Win32FontCache and sends it to the control. Whoever changes a font or the dpi must call Realize
 * before the change shows. The cache owns the handles, so it must outlive the controls that use
 * them.
 */
#include "platform/win32/win32_font.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <iterator>

#include <windows.h>

namespace tolvex {
namespace {

constexpr double kPointsPerInch = 72.0;

// Field by field up to the face name, whose characters after its end do not count.
bool SameFont(const LOGFONTW& a, const LOGFONTW& b) {
    // The fields before the face name are five LONGs and eight BYTEs without padding, so comparing
    // their bytes is exact.
    return std::memcmp(&a, &b, offsetof(LOGFONTW, lfFaceName)) == 0 &&
           std::wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

}  // namespace

LOGFONTW DefaultControlFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    // Windows checks this size to tell which layout of the structure it is given.
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        return metrics.lfMessageFont;
    }
    // The stock GUI font stands in when the system's metrics cannot be read.
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return font;
}

HFONT Win32FontCache::Get(const LOGFONTW& description) {
    const auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& entry) {
        return SameFont(entry.first, description);
    });
    if (found != fonts_.end()) return found->second.Get();
    HFONT font = CreateFontIndirectW(&description);
    // A failed creation is not stored, so the next request for the same description tries again.
    if (font != nullptr) fonts_.emplace_back(description, ScopedFont(font));
    return font;
}

Win32ControlFont::Win32ControlFont(HWND control, const LOGFONTW& initial, UINT dpi,
                                   Win32FontCache& fonts)
    : control_(control), dpi_(dpi), fonts_(fonts), description_(initial) {}

bool Win32ControlFont::Realize() {
    if (!pending_) return false;
    HFONT font = fonts_.Get(description_);
    // pending_ stays set on failure, so the next call tries again and the control keeps its
    // present font.
    if (font == nullptr) return false;
    SendMessageW(control_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    pending_ = false;
    return true;
}

std::optional<std::wstring> Win32ControlFont::Name() const {
    return std::wstring(description_.lfFaceName);
}

bool Win32ControlFont::SetName(const std::wstring& faceName) {
    // The array needs room for the closing null: with LF_FACESIZE at 32, names of up to 31
    // characters fit.
    if (faceName.size() >= LF_FACESIZE) return false;
    std::fill(std::begin(description_.lfFaceName), std::end(description_.lfFaceName), L'\0');
    std::copy(faceName.begin(), faceName.end(), description_.lfFaceName);
    pending_ = true;
    return true;
}

std::optional<int> Win32ControlFont::Charset() const {
    return static_cast<int>(description_.lfCharSet);
}

bool Win32ControlFont::SetCharset(int charset) {
    if (charset < 0 || charset > 255) return false;
    description_.lfCharSet = static_cast<BYTE>(charset);
    pending_ = true;
    return true;
}

std::optional<double> Win32ControlFont::Size() const {
    // A negative lfHeight is a character height in pixels: -12 at 96 dpi gives 12 * 72 / 96 = 9
    // points.
    return std::abs(description_.lfHeight) * kPointsPerInch / dpi_;
}

bool Win32ControlFont::SetSize(double points) {
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(points > 0)) return false;
    // 9 points at 120 dpi give -15; the minus sign asks for character height, not cell height.
    description_.lfHeight = -static_cast<LONG>(std::lround(points * dpi_ / kPointsPerInch));
    // Width 0 lets Windows choose the width that suits the new height; an old one would distort
    // the letters.
    description_.lfWidth = 0;
    pending_ = true;
    return true;
}

void Win32ControlFont::Rescale(UINT dpi) {
    if (dpi == dpi_) return;
    // Scaling from the old dpi keeps the sign: -12 at 96 dpi becomes -18 at 144. dpi_ must change
    // only afterwards.
    description_.lfHeight =
        MulDiv(description_.lfHeight, static_cast<int>(dpi), static_cast<int>(dpi_));
    dpi_ = dpi;
    pending_ = true;
}

}  // namespace tolvex
