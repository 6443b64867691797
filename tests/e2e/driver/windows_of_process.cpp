/*
 * Lists the top-level windows of a process by having EnumWindows pass each window to
 * CollectWindow, which adds the matches to a Search handed over through the LPARAM.
 */
#include "tests/e2e/driver/windows_of_process.h"

namespace tolvex::e2e {
namespace {

struct Search {
    DWORD processId;
    // Refers to the caller's string, so a Search must not outlive the call that made it.
    const std::wstring& className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId &&
        (search.className.empty() || ClassName(window) == search.className)) {
        search.found.push_back(window);
    }
    // FALSE would stop the enumeration at this window.
    return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId, const std::wstring& className) {
    Search search{processId, className, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring WindowText(HWND window) {
    wchar_t text[1024];
    const int length = GetWindowTextW(window, text, 1024);
    // A failed call gives length 0 and so an empty string; longer titles are cut at 1023
    // characters.
    return std::wstring(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::wstring ClassName(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

}  // namespace tolvex::e2e
