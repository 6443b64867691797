// Conversion through the system's ANSI code page (CP_ACP).
#include "platform/ansi_codec.h"

#include <windows.h>

namespace tolvex {
namespace {

class Win32AnsiCodec final : public AnsiCodec {
public:
    std::string ToAnsi(std::wstring_view text) const override {
        if (text.empty()) return {};
        const int length = static_cast<int>(text.size());
        const int size =
            WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
        std::string out(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_ACP, 0, text.data(), length, out.data(), size, nullptr, nullptr);
        return out;
    }

    std::wstring FromAnsi(std::string_view bytes) const override {
        if (bytes.empty()) return {};
        const int length = static_cast<int>(bytes.size());
        const int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
        std::wstring out(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, out.data(), size);
        return out;
    }
};

}  // namespace

std::unique_ptr<AnsiCodec> MakeSystemAnsiCodec() { return std::make_unique<Win32AnsiCodec>(); }

}  // namespace tolvex
