#include "platform/win32/token_information.h"

#include "platform/win32/scoped_win32.h"

namespace tolvex {

std::vector<BYTE> TokenInformation(TOKEN_INFORMATION_CLASS kind) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    const ScopedHandle owned(token);
    DWORD size = 0;
    GetTokenInformation(token, kind, nullptr, 0, &size);
    std::vector<BYTE> bytes(size);
    if (size == 0 || !GetTokenInformation(token, kind, bytes.data(), size, &size)) return {};
    return bytes;
}

}  // namespace tolvex
