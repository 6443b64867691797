// One control of the Win32 form: its layout, its window (none for the menu and its
// entries) and its font.
#pragma once

#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/win32/win32_font.h"
#include "platform/win32/win32_form.h"

#include <windows.h>

namespace tolvex {

struct Win32Form::Control final : FormControl {
    ControlLayout layout;
    HWND window = nullptr;
    std::unique_ptr<Win32ControlFont> font;

    explicit Control(const ControlLayout& description) : layout(description) {}

    std::wstring TypeName() const override {
        switch (layout.kind) {
            case ControlKind::Button:
                return L"CommandButton";
            case ControlKind::CheckList:
                return L"ListBox";
            case ControlKind::Label:
                return L"Label";
            case ControlKind::Frame:
                return L"Frame";
            case ControlKind::Menu:
            case ControlKind::MenuEntry:
                return L"Menu";
            case ControlKind::Window:
                return L"Form";
        }
        return L"";
    }
    ControlFont* Font() override { return font.get(); }
};

}  // namespace tolvex
