#include "registry/value_write.h"

namespace tolvex {
namespace {

// The bytes to store and the size to pass. The data goes as it is, except a REG_SZ text
// on the 95/98/Me family, which goes through the code page once more and carries its
// NUL. The result is a std::string so that a zero byte always follows the data in
// memory: the platform may read the byte just past a REG_SZ's data.
std::string ValueBytes(const Services& services, const std::vector<std::uint8_t>& data,
                       std::uint32_t type, std::uint32_t& size) {
    std::string bytes(data.begin(), data.end());
    const bool textWay = type == kRegSz && !IsNTPlatform(services);
    if (textWay) bytes = services.ansi.ToAnsi(services.ansi.FromAnsi(bytes));
    size = static_cast<std::uint32_t>(bytes.size() + (textWay ? 1 : 0));
    return bytes;
}

int HexDigitValue(wchar_t digit) {
    if (digit >= L'0' && digit <= L'9') return digit - L'0';
    if (digit >= L'A' && digit <= L'F') return digit - L'A' + 10;
    if (digit >= L'a' && digit <= L'f') return digit - L'a' + 10;
    return -1;
}

}  // namespace

ErrorCode SetValueOfKey(const Services& services, KeyHandle key, const std::wstring& valueName,
                        const ByteArray& data, std::uint32_t type) {
    const std::string name = services.ansi.ToAnsi(valueName);
    if (!data) return services.registry.SetValueEx(key, name, type, nullptr, 0);
    std::uint32_t size = 0;
    const std::string bytes = ValueBytes(services, *data, type, size);
    return services.registry.SetValueEx(key, name, type,
                                        reinterpret_cast<const std::uint8_t*>(bytes.c_str()), size);
}

bool WriteValue(const Services& services, RootKey root, const std::wstring& path,
                const std::wstring& valueName, const ByteArray& data, std::uint32_t type,
                LinkRule rule) {
    KeyHandle key = 0;
    std::uint32_t disposition = 0;
    const std::uint32_t options =
        kRegOptionNonVolatile | (rule == LinkRule::Itself ? kRegOptionOpenLink : 0);
    if (services.registry.CreateKeyEx(root, services.ansi.ToAnsi(path), "", options, kKeyAllAccess,
                                      key, disposition) != kErrorSuccess) {
        return false;
    }
    const bool atLink = rule == LinkRule::Itself && MayBeLinkHandle(services.registry, key);
    bool written = !atLink && SetValueOfKey(services, key, valueName, data, type) == kErrorSuccess;
    if (services.registry.CloseKey(key) != kErrorSuccess) written = false;
    return written;
}

ByteArray StringToBytes(const Services& services, const std::wstring& text) {
    // The whole text at once: a code page may take more than two bytes for a character
    // (UTF-8 up to four), and the two halves of a character beyond U+FFFF convert only
    // together.
    const std::string ansi = services.ansi.ToAnsi(text);
    if (ansi.empty()) return std::nullopt;
    return std::vector<std::uint8_t>(ansi.begin(), ansi.end());
}

std::int32_t AnsiLength(const Services& services, std::wstring_view text) {
    return AnsiByteCount(services.ansi, text);
}

std::int32_t HexToLong(const std::wstring& hexDigits) {
    std::uint32_t value = 0;
    for (const wchar_t digit : hexDigits) {
        const int digitValue = HexDigitValue(digit);
        if (digitValue < 0) break;
        value = (value << 4) | static_cast<std::uint32_t>(digitValue);
    }
    return static_cast<std::int32_t>(value);
}

bool IsNTPlatform(const Services& services) {
    return services.system.PlatformId() != kVerPlatformWin32Windows;
}

}  // namespace tolvex
