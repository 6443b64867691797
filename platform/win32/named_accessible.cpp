/*
 * Puts a fixed name in front of a standard accessible object. get_accName answers for the control
 * itself from the stored text and put_accName refuses a change, while the other IAccessible
 * methods hand their arguments to the standard object and return its result as it is. The
 * IDispatch methods are stubs. The object counts its own references and holds one on the standard
 * object from construction until its own last Release.
 */
#include "platform/win32/named_accessible.h"

#include <utility>

#include "platform/win32/system_function.h"

namespace tolvex {
namespace {

// A client names a part by number within the object: VT_I4 with 0 (CHILDID_SELF) is the control,
// while 3 would be the third item of a list.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Loaded with the accessibility DLL, which needs it, so looking it up loads nothing new.
BSTR AllocateText(const std::wstring& text) {
    using AllocString = BSTR(WINAPI*)(const OLECHAR*, UINT);
    static const auto allocate =
        LoadSystemFunction<AllocString>(L"oleaut32.dll", "SysAllocStringLen");
    // An empty name still gives a non-null, empty BSTR, so null here means that the function or
    // the memory was not to be had. The receiver of the BSTR frees it.
    return allocate != nullptr ? allocate(text.c_str(), static_cast<UINT>(text.size())) : nullptr;
}

}  // namespace

// No AddRef on standard, since its reference is taken over; it must not be null, as the calls
// below use it unchecked. The own count starts at 1, which belongs to the creator.
NamedAccessible::NamedAccessible(IAccessible* standard, std::wstring name)
    : standard_(standard), name_(std::move(name)) {}

NamedAccessible::~NamedAccessible() { standard_->Release(); }

HRESULT NamedAccessible::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    // Other interfaces are refused rather than asked of the standard object, whose pointer would
    // lead the client past this wrapper and its name.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG NamedAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG NamedAccessible::Release() {
    // The count is kept in a local because references_ is gone once the object has deleted itself.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT NamedAccessible::GetTypeInfoCount(UINT* count) {
    // A count of 0 tells the client that there is no type information to ask for.
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT NamedAccessible::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info != nullptr) *info = nullptr;
    return E_NOTIMPL;
}

HRESULT NamedAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT NamedAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                UINT*) {
    return E_NOTIMPL;
}

HRESULT NamedAccessible::get_accName(VARIANT child, BSTR* name) {
    // Parts keep their standard names, and the null check on name is left to the standard object
    // for them.
    if (!IsSelf(child)) return standard_->get_accName(child, name);
    if (name == nullptr) return E_POINTER;
    *name = AllocateText(name_);
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT NamedAccessible::get_accParent(IDispatch** parent) {
    return standard_->get_accParent(parent);
}

// This object adds no children, so child numbers mean the same to it and to the standard object
// and pass through untranslated.
HRESULT NamedAccessible::get_accChildCount(LONG* count) {
    return standard_->get_accChildCount(count);
}

HRESULT NamedAccessible::get_accChild(VARIANT child, IDispatch** object) {
    return standard_->get_accChild(child, object);
}

HRESULT NamedAccessible::get_accValue(VARIANT child, BSTR* value) {
    return standard_->get_accValue(child, value);
}

HRESULT NamedAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return standard_->get_accDescription(child, description);
}

HRESULT NamedAccessible::get_accRole(VARIANT child, VARIANT* role) {
    return standard_->get_accRole(child, role);
}

HRESULT NamedAccessible::get_accState(VARIANT child, VARIANT* state) {
    return standard_->get_accState(child, state);
}

HRESULT NamedAccessible::get_accHelp(VARIANT child, BSTR* help) {
    return standard_->get_accHelp(child, help);
}

HRESULT NamedAccessible::get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) {
    return standard_->get_accHelpTopic(helpFile, child, topic);
}

HRESULT NamedAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return standard_->get_accKeyboardShortcut(child, shortcut);
}

HRESULT NamedAccessible::get_accFocus(VARIANT* child) { return standard_->get_accFocus(child); }

HRESULT NamedAccessible::get_accSelection(VARIANT* children) {
    return standard_->get_accSelection(children);
}

HRESULT NamedAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return standard_->get_accDefaultAction(child, action);
}

HRESULT NamedAccessible::accSelect(LONG flags, VARIANT child) {
    return standard_->accSelect(flags, child);
}

HRESULT NamedAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                     VARIANT child) {
    return standard_->accLocation(left, top, width, height, child);
}

HRESULT NamedAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    return standard_->accNavigate(direction, start, end);
}

// If the standard object answers CHILDID_SELF, the client reads it relative to the object it
// asked, which is this one, and so gets the name given here.
HRESULT NamedAccessible::accHitTest(LONG left, LONG top, VARIANT* child) {
    return standard_->accHitTest(left, top, child);
}

HRESULT NamedAccessible::accDoDefaultAction(VARIANT child) {
    return standard_->accDoDefaultAction(child);
}

// The name is the program's; a client cannot rename the control.
HRESULT NamedAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

// Unlike the name, the value may be set by a client as far as the standard object allows it.
HRESULT NamedAccessible::put_accValue(VARIANT child, BSTR value) {
    return standard_->put_accValue(child, value);
}

}  // namespace tolvex
