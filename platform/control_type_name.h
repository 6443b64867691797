// The names of the kinds of control, as the dialog's collection of controls reports them.
#pragma once

#include <string>

#include "platform/form_controls.h"

namespace tolvex {

inline std::wstring ControlTypeName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Window:
            return L"Form";
        case ControlKind::Label:
            return L"Label";
        case ControlKind::Button:
            return L"CommandButton";
        case ControlKind::CheckList:
            return L"ListBox";
        case ControlKind::Frame:
            return L"Frame";
        case ControlKind::Menu:
        case ControlKind::MenuEntry:
            return L"Menu";
    }
    return L"";
}

}  // namespace tolvex
