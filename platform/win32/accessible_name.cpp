#include "platform/win32/accessible_name.h"

#include <memory>
#include <utility>

#include "platform/win32/named_accessible.h"
#include "platform/win32/system_function.h"

#include <oleacc.h>

namespace tolvex {
namespace {

constexpr wchar_t kProperty[] = L"Tolvex.AccessibleName";

struct NamedControl {
    WNDPROC previous;
    std::wstring name;
};

struct Accessibility {
    using CreateStandard = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using ResultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    CreateStandard createStandard;
    ResultFromObject resultFromObject;
};

const Accessibility& AccessibilityFunctions() {
    static const Accessibility functions{
        LoadSystemFunction<Accessibility::CreateStandard>(L"oleacc.dll",
                                                          "CreateStdAccessibleObject"),
        LoadSystemFunction<Accessibility::ResultFromObject>(L"oleacc.dll", "LresultFromObject")};
    return functions;
}

// The object is handed to the other process through COM, which this thread then needs;
// ole32 is loaded with the accessibility DLL.
bool ComReady() {
    using Initialize = HRESULT(WINAPI*)(LPVOID, DWORD);
    static const bool ready = [] {
        const auto initialize = LoadSystemFunction<Initialize>(L"ole32.dll", "CoInitializeEx");
        if (initialize == nullptr) return false;
        const HRESULT result = initialize(nullptr, COINIT_APARTMENTTHREADED);
        return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
    }();
    return ready;
}

// The answer to WM_GETOBJECT for the client area; 0 when it cannot be given, so that
// the control answers as it would without a name of its own.
LRESULT AnswerForClient(HWND window, const NamedControl& control, WPARAM wParam) {
    const Accessibility& functions = AccessibilityFunctions();
    if (functions.createStandard == nullptr || functions.resultFromObject == nullptr ||
        !ComReady()) {
        return 0;
    }
    IAccessible* standard = nullptr;
    if (FAILED(functions.createStandard(window, OBJID_CLIENT, __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&standard)))) {
        return 0;
    }
    auto* named = new NamedAccessible(standard, control.name);
    const LRESULT answer = functions.resultFromObject(__uuidof(IAccessible), wParam, named);
    named->Release();
    return answer > 0 ? answer : 0;
}

LRESULT CALLBACK NamedControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = static_cast<NamedControl*>(GetPropW(window, kProperty));
    if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    const WNDPROC previous = control->previous;
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        if (const LRESULT answer = AnswerForClient(window, *control, wParam)) return answer;
    } else if (message == WM_NCDESTROY) {
        // The last message of the window: nothing asks for the name after it.
        const std::unique_ptr<NamedControl> owned(control);
        RemovePropW(window, kProperty);
    }
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

}  // namespace

void NameForScreenReaders(HWND control, std::wstring name) {
    if (control == nullptr || GetPropW(control, kProperty) != nullptr) return;
    auto named = std::make_unique<NamedControl>(NamedControl{nullptr, std::move(name)});
    named->previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC));
    if (!SetPropW(control, kProperty, named.get())) return;
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NamedControlProc));
    // The window holds it from here on, until its last message.
    static_cast<void>(named.release());
}

}  // namespace tolvex
