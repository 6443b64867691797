// Owners of the user-interface handles the toolkit creates: fonts, menus, windows.
#pragma once

#include "platform/win32/scoped_handle.h"

#include <windows.h>

namespace tolvex {

inline void DeleteFontHandle(HFONT font) { DeleteObject(font); }
inline void DestroyMenuHandle(HMENU menu) { DestroyMenu(menu); }
inline void DestroyWindowHandle(HWND window) { DestroyWindow(window); }

using ScopedFont = ScopedHandle<HFONT, DeleteFontHandle>;
using ScopedMenu = ScopedHandle<HMENU, DestroyMenuHandle>;
using ScopedWindow = ScopedHandle<HWND, DestroyWindowHandle>;

}  // namespace tolvex
