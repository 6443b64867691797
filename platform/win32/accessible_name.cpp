/*
 * Answers WM_GETOBJECT for a subclassed control with a NamedAccessible wrapped around the system's
 * standard object. NamedControl picks out the message, and AnswerForClient builds the object and
 * turns it into a message result. When that result is 0, OnMessage returns nothing, as for any
 * other message. The function lookups and the COM start are done once, at the first request, and
 * kept in local statics.
 */
#include "platform/win32/accessible_name.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/win32/named_accessible.h"
#include "platform/win32/system_function.h"
#include "platform/win32/window_subclass.h"

#include <oleacc.h>

namespace tolvex {
namespace {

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
        // S_FALSE, for a thread already initialized, passes SUCCEEDED; RPC_E_CHANGED_MODE means
        // that COM already runs here in the other threading mode, which serves as well.
        return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
    }();
    return ready;
}

// The answer to WM_GETOBJECT for the client area; 0 when it cannot be given, so that
// the control answers as it would without a name of its own.
LRESULT AnswerForClient(HWND window, const std::wstring& name, WPARAM wParam) {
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
    // The wrapper takes over the reference that createStandard returned, so standard is not
    // released here.
    auto* named = new NamedAccessible(standard, name);
    const LRESULT answer = functions.resultFromObject(__uuidof(IAccessible), wParam, named);
    // Drops the creator's reference; if the call above kept none of its own, this deletes the
    // wrapper and releases the standard object with it.
    named->Release();
    // LresultFromObject reports failure as a negative error code, which must not reach the client
    // as an answer.
    return answer > 0 ? answer : 0;
}

class NamedControl : public WindowSubclass {
public:
    explicit NamedControl(std::wstring name) : name_(std::move(name)) {}

    std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) override {
        // OBJID_CLIENT is -4, and a 64-bit lParam may carry it sign-extended or as
        // 0x00000000FFFFFFFC; comparing the low 32 bits accepts both.
        if (message != WM_GETOBJECT ||
            static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) {
            return std::nullopt;
        }
        if (const LRESULT answer = AnswerForClient(window, name_, wParam)) return answer;
        return std::nullopt;
    }

private:
    std::wstring name_;
};

}  // namespace

void NameForScreenReaders(HWND control, std::wstring name) {
    Subclass(control, std::make_unique<NamedControl>(std::move(name)));
}

}  // namespace tolvex
