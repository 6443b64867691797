/*
 * Asks a window's client-area accessible object for its name and its place on the screen. COM is
 * set up for the length of one call, and the object is released before COM is shut down.
 */
#include "tests/e2e/driver/accessible.h"

#include <oleacc.h>

namespace tolvex::e2e {
namespace {

// Balances only a successful initialization; if the thread already has another COM mode, the call
// fails and must not be undone here.
class ScopedCom {
public:
    ScopedCom() : initialized_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ScopedCom(const ScopedCom&) = delete;
    ScopedCom& operator=(const ScopedCom&) = delete;
    ~ScopedCom() {
        if (initialized_) CoUninitialize();
    }

private:
    bool initialized_;
};

std::optional<AccessibleView> Read(IAccessible& object) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (FAILED(object.get_accName(self, &name))) return std::nullopt;
    // A null name with a success code becomes empty text, not a missing view.
    AccessibleView view{name != nullptr ? std::wstring(name, SysStringLen(name)) : L"", {}};
    SysFreeString(name);
    LONG left = 0;
    LONG top = 0;
    LONG width = 0;
    LONG height = 0;
    if (FAILED(object.accLocation(&left, &top, &width, &height, self))) return std::nullopt;
    // The object reports a width and height, the view holds edges: left 10 and width 100 give
    // right 110.
    view.location = {left, top, left + width, top + height};
    return view;
}

}  // namespace

std::optional<AccessibleView> ReadAccessible(HWND window) {
    const ScopedCom com;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
        object == nullptr) {
        return std::nullopt;
    }
    std::optional<AccessibleView> view = Read(*object);
    object->Release();
    return view;
}

}  // namespace tolvex::e2e
