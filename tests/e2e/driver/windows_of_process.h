// Finding the top-level windows of another process.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace tolvex::e2e {

// The top-level windows of the process, of the class when one is given.
std::vector<HWND> TopLevelWindows(DWORD processId, const std::wstring& className = L"");
std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);

}  // namespace tolvex::e2e
