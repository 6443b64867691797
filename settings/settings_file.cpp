#include "settings/settings_file.h"

#include <algorithm>

#include "settings/add_backslash.h"

namespace tolvex {
namespace {

// The buffer holds 256 characters, of which the platform is told of 128: it writes at
// most 127 bytes and a NUL. Those 128 start as NULs, the rest as spaces: a platform that
// leaves out a character it would cut leaves the bytes it would have taken unwritten, and
// a NUL there ends the value where the file's text was cut, where a space would add a
// blank that the file does not have.
constexpr std::size_t kBufferChars = 256;
constexpr std::uint32_t kBufferSizeTold = 128;

std::wstring ReadProfileValue(const Services& services, const std::wstring& file,
                              const std::wstring& section, const std::wstring& key,
                              const std::wstring& defaultValue) {
    const AnsiCodec& ansi = services.ansi;
    std::string buffer(kBufferChars, ' ');
    std::fill_n(buffer.begin(), kBufferSizeTold, '\0');
    services.profile.ReadString(ansi.ToAnsi(section), ansi.ToAnsi(key), ansi.ToAnsi(defaultValue),
                                buffer.data(), kBufferSizeTold, ansi.ToAnsi(file));
    // The value is what stands before the NUL; cutting the bytes first keeps a
    // double-byte character from pairing with the NUL or the spaces behind it. A platform
    // that cuts a long value inside a character leaves its first bytes, which go too.
    const auto nul = std::find(buffer.begin(), buffer.end(), '\0');
    std::string value(buffer.begin(), nul);
    value.resize(ansi.WholeCharactersLength(value));
    return IniCutAtNull(ansi.FromAnsi(value) + L'\0');
}

}  // namespace

std::wstring IniFilePath(const Services& services) {
    return AddBackslash(services.app.Folder()) + services.app.ExeBaseName() + L".ini";
}

std::wstring GetIniString(const Services& services, const std::wstring& file,
                          const std::wstring& section, const std::wstring& key,
                          const std::wstring& defaultValue) {
    if (defaultValue != kMissingKeyMarker) {
        return ReadProfileValue(services, file, section, key, defaultValue);
    }
    const std::wstring first = ReadProfileValue(services, file, section, key, L"A");
    const std::wstring second = ReadProfileValue(services, file, section, key, L"B");
    return first != second ? kMissingKeyMarker : first;
}

std::wstring GetIniStringWide(const Services& services, const std::wstring& file,
                              const std::wstring& section, const std::wstring& key) {
    std::wstring buffer(kWideValueChars, L'\0');
    const std::uint32_t length =
        services.wideProfile.ReadString(section, key, L"", buffer.data(), kWideValueChars, file);
    buffer.resize(std::min<std::size_t>(length, kWideValueChars - 1));
    return buffer;
}

std::wstring IniCutAtNull(const std::wstring& text) {
    const std::size_t nul = text.find(L'\0');
    return (nul == std::wstring::npos) ? std::wstring() : text.substr(0, nul);
}

bool PutIniString(const Services& services, const std::wstring& file, const std::wstring& section,
                  const std::wstring& key, const std::wstring& value, bool hide) {
    const AnsiCodec& ansi = services.ansi;
    const bool written = services.profile.WriteString(ansi.ToAnsi(section), ansi.ToAnsi(key),
                                                      ansi.ToAnsi(value), ansi.ToAnsi(file));
    if (hide) SetHiddenAttribute(services, file);
    return written;
}

void SetHiddenAttribute(const Services& services, const std::wstring& file) {
    const std::string path = services.ansi.ToAnsi(file);
    const std::optional<std::uint32_t> attributes = services.files.ReadAttributes(path);
    if (attributes) services.files.WriteAttributes(path, *attributes | kFileAttributeHidden);
}

}  // namespace tolvex
