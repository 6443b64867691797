#include "platform/win32/single_instance.h"

#include <string>

namespace tolvex {
namespace {

std::wstring MutexName(UserNamespace::State state, const wchar_t* name) {
    return state == UserNamespace::State::Open ? std::wstring(name) + L"\\Lock"
                                               : L"Local\\" + std::wstring(name);
}

}  // namespace

SingleInstance::SingleInstance(const wchar_t* name) : namespace_(name) {
    if (namespace_.Outcome() == UserNamespace::State::Refused) return;
    mutex_.Reset(CreateMutexW(nullptr, FALSE, MutexName(namespace_.Outcome(), name).c_str()));
    // No mutex is made where an object of another kind has the name.
    first_ = mutex_ && GetLastError() != ERROR_ALREADY_EXISTS;
}

}  // namespace tolvex
