#include "platform/win32/user_namespace.h"

#include <vector>

#include "platform/win32/scoped_win32.h"
#include "platform/win32/system_function.h"
#include "platform/win32/token_information.h"

namespace tolvex {
namespace {

// The calls of private namespaces, looked up at run time: Wine's kernel32 exports none
// but CreateBoundaryDescriptorW, and a program that imports them does not start there.
struct NamespaceCalls {
    decltype(&CreateBoundaryDescriptorW) createBoundary;
    decltype(&AddSIDToBoundaryDescriptor) addSid;
    decltype(&AddIntegrityLabelToBoundaryDescriptor) addLabel;
    decltype(&DeleteBoundaryDescriptor) deleteBoundary;
    decltype(&CreatePrivateNamespaceW) create;
    decltype(&OpenPrivateNamespaceW) open;
    decltype(&ClosePrivateNamespace) close;

    bool Complete() const {
        return createBoundary && addSid && addLabel && deleteBoundary && create && open && close;
    }
};

template <typename Function>
Function Kernel32(const char* name) {
    return LoadSystemFunction<Function>(L"kernel32.dll", name);
}

NamespaceCalls LoadNamespaceCalls() {
    using Calls = NamespaceCalls;
    return {Kernel32<decltype(Calls::createBoundary)>("CreateBoundaryDescriptorW"),
            Kernel32<decltype(Calls::addSid)>("AddSIDToBoundaryDescriptor"),
            Kernel32<decltype(Calls::addLabel)>("AddIntegrityLabelToBoundaryDescriptor"),
            Kernel32<decltype(Calls::deleteBoundary)>("DeleteBoundaryDescriptor"),
            Kernel32<decltype(Calls::create)>("CreatePrivateNamespaceW"),
            Kernel32<decltype(Calls::open)>("OpenPrivateNamespaceW"),
            Kernel32<decltype(Calls::close)>("ClosePrivateNamespace")};
}

// A boundary descriptor of the name holding this process's user and integrity level.
class Boundary {
public:
    Boundary(const NamespaceCalls& calls, const wchar_t* name)
        : calls_(calls), boundary_(calls.createBoundary(name, 0)) {
        const std::vector<BYTE> user = TokenInformation(TokenUser);
        const std::vector<BYTE> level = TokenInformation(TokenIntegrityLevel);
        complete_ =
            boundary_ != nullptr && !user.empty() && !level.empty() &&
            calls.addSid(&boundary_, reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid) &&
            calls.addLabel(&boundary_,
                           reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(level.data())->Label.Sid);
    }
    ~Boundary() {
        if (boundary_ != nullptr) calls_.deleteBoundary(boundary_);
    }
    Boundary(const Boundary&) = delete;
    Boundary& operator=(const Boundary&) = delete;

    // False when the system could not make it, as Wine's stub of the first call cannot.
    bool Complete() const { return complete_; }
    HANDLE Get() const { return boundary_; }

private:
    const NamespaceCalls& calls_;
    HANDLE boundary_;
    bool complete_ = false;
};

bool NotImplemented(DWORD error) {
    return error == ERROR_CALL_NOT_IMPLEMENTED || error == ERROR_NOT_SUPPORTED;
}

// The namespace made by this process, or opened when another made it; a namespace that
// its maker closes between the two is made again.
HANDLE MakeOrOpen(const NamespaceCalls& calls, const Boundary& boundary, const wchar_t* name) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (HANDLE made = calls.create(nullptr, boundary.Get(), name)) return made;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return nullptr;
        if (HANDLE opened = calls.open(boundary.Get(), name)) return opened;
        if (GetLastError() != ERROR_PATH_NOT_FOUND && GetLastError() != ERROR_FILE_NOT_FOUND) {
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace

UserNamespace::UserNamespace(const wchar_t* name) {
    const NamespaceCalls calls = LoadNamespaceCalls();
    if (!calls.Complete()) return;
    const Boundary boundary(calls, name);
    if (!boundary.Complete()) return;
    namespace_ = MakeOrOpen(calls, boundary, name);
    if (namespace_ != nullptr) {
        state_ = State::Open;
        close_ = calls.close;
    } else {
        state_ = NotImplemented(GetLastError()) ? State::Missing : State::Refused;
    }
}

UserNamespace::~UserNamespace() {
    if (namespace_ != nullptr) close_(namespace_, 0);
}

}  // namespace tolvex
