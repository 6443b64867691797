#include "platform/win32/window_subclass.h"

#include "platform/win32/system_function.h"

#include <commctrl.h>

namespace tolvex {
namespace {

struct SubclassFunctions {
    using Set = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR);
    using Remove = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR);
    using Default = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
    Set set;
    Remove remove;
    Default pass;

    bool Loaded() const { return set != nullptr && remove != nullptr && pass != nullptr; }
};

// From the common controls that the program has loaded for its controls.
const SubclassFunctions& Functions() {
    static const SubclassFunctions functions{
        LoadSystemFunction<SubclassFunctions::Set>(L"comctl32.dll", "SetWindowSubclass"),
        LoadSystemFunction<SubclassFunctions::Remove>(L"comctl32.dll", "RemoveWindowSubclass"),
        LoadSystemFunction<SubclassFunctions::Default>(L"comctl32.dll", "DefSubclassProc")};
    return functions;
}

// Each subclass of a window is told apart by its own address, so that several chain.
// Subclass installs this procedure only once all three functions are loaded, which the
// analyser cannot see: hence the two NOLINTs below.
LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                              DWORD_PTR data) {
    auto* subclass = reinterpret_cast<WindowSubclass*>(data);
    const SubclassFunctions& functions = Functions();
    if (message == WM_NCDESTROY) {
        // The window's last message: nothing reaches the subclass after it.
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
        functions.remove(window, &SubclassProc, id);
        const std::unique_ptr<WindowSubclass> owned(subclass);
    } else if (const std::optional<LRESULT> answer =
                   subclass->OnMessage(window, message, wParam, lParam)) {
        return *answer;
    }
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    return functions.pass(window, message, wParam, lParam);
}

}  // namespace

bool Subclass(HWND window, std::unique_ptr<WindowSubclass> subclass) {
    const SubclassFunctions& functions = Functions();
    if (window == nullptr || subclass == nullptr || !functions.Loaded()) return false;
    const auto id = reinterpret_cast<UINT_PTR>(subclass.get());
    if (!functions.set(window, &SubclassProc, id, id)) return false;
    // The window holds it from here on, until its last message.
    static_cast<void>(subclass.release());
    return true;
}

}  // namespace tolvex
