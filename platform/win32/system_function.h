// A function of a system DLL, looked up at run time.
#pragma once

#include <windows.h>

namespace tolvex {

// The named function of the DLL, loaded from the system folder only, never from the
// program's folder; null when the DLL or the function is not there. The DLL stays loaded.
template <typename Function>
Function LoadSystemFunction(const wchar_t* dll, const char* name) {
    const HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace tolvex
