// One control of the Win32 form: its layout, its window (none for the menu and its
// entries) and its font.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "app/win32/win32_form.h"
#include "dialog/form.h"
#include "platform/control_type_name.h"
#include "platform/win32/win32_font.h"

#include <windows.h>

namespace tolvex {

struct Win32Form::Control final : FormControl {
    ControlLayout layout;
    HWND window = nullptr;
    std::unique_ptr<Win32ControlFont> font;

    explicit Control(ControlLayout description) : layout(std::move(description)) {}

    std::wstring TypeName() const override { return ControlTypeName(layout.kind); }
    ControlFont* Font() override { return font.get(); }
};

}  // namespace tolvex
