// The font of one control: a font of its own that the control shows, recreated and
// handed to the control with WM_SETFONT whenever a property changes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/form.h"
#include "platform/win32/scoped_ui.h"

#include <windows.h>

namespace tolvex {

// The system's message font at the dpi, the font controls start with.
LOGFONTW DefaultControlFont(UINT dpi);

class Win32ControlFont final : public ControlFont {
public:
    // onChanged runs after the control got a new font, for example to resize it.
    Win32ControlFont(HWND control, const LOGFONTW& initial, UINT dpi,
                     std::function<void()> onChanged);

    std::optional<std::wstring> Name() const override;
    bool SetName(const std::wstring& faceName) override;
    std::optional<int> Charset() const override;
    bool SetCharset(int charset) override;
    std::optional<double> Size() const override;
    bool SetSize(double points) override;

    // Keeps the size in points when the window moves to a screen of another dpi.
    void Rescale(UINT dpi);

private:
    // The font the control shows now, as GDI describes it.
    std::optional<LOGFONTW> Current() const;
    bool Apply(const LOGFONTW& font);

    HWND control_;
    UINT dpi_;
    std::function<void()> onChanged_;
    ScopedFont font_;
};

}  // namespace tolvex
