// The font of one control: its description is kept as it is set, and the control gets
// the font only when it is about to be seen or measured, so that setting several
// properties in a row creates one font instead of one per property.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/form_controls.h"
#include "platform/win32/scoped_win32.h"

#include <windows.h>

namespace tolvex {

// The system's message font at the dpi, the font controls start with.
LOGFONTW DefaultControlFont(UINT dpi);

// The fonts of one window's controls: controls with the same description share one
// font, which lives as long as the cache.
class Win32FontCache {
public:
    // Null when the font cannot be created.
    HFONT Get(const LOGFONTW& description);

private:
    std::vector<std::pair<LOGFONTW, ScopedFont>> fonts_;
};

class Win32ControlFont final : public ControlFont {
public:
    Win32ControlFont(HWND control, const LOGFONTW& initial, UINT dpi, Win32FontCache& fonts);

    std::optional<std::wstring> Name() const override;
    bool SetName(const std::wstring& faceName) override;
    std::optional<int> Charset() const override;
    bool SetCharset(int charset) override;
    std::optional<double> Size() const override;
    bool SetSize(double points) override;

    // Keeps the size in points when the window moves to a screen of another dpi.
    void Rescale(UINT dpi);
    // Hands the control the font as described, if that changed since the last time.
    // True when the control got a new font.
    bool Realize();

private:
    HWND control_;
    UINT dpi_;
    Win32FontCache& fonts_;
    LOGFONTW description_;
    bool pending_ = true;
};

}  // namespace tolvex
