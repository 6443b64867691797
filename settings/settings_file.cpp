#include "settings/settings_file.h"

#include <algorithm>
#include <optional>

#include "settings/add_backslash.h"
#include "settings/profile_text.h"
#include "settings/settings_encoding.h"

namespace tolvex {
namespace {

// A value has at most this many bytes in the process's code page, as the profile
// interface gives it into a buffer of 128.
constexpr std::size_t kMaxValueBytes = 127;

// The settings file's text in the encoding it was written in; empty when it cannot be
// read.
SettingsText ReadSettingsText(const Services& services, const std::wstring& file) {
    std::string bytes;
    if (services.files.ReadAll(services.ansi.ToAnsi(file), bytes) != kErrorSuccess) return {};
    return DecodeSettingsFile(bytes, services.system);
}

// The value of the key as the file holds it; no value when the file, the section or the
// key is missing.
std::optional<std::wstring> ReadWholeValue(const Services& services, const std::wstring& file,
                                           const std::wstring& section, const std::wstring& key) {
    return ProfileValue(ReadSettingsText(services, file).text, section, key);
}

// The value cut to its first 127 bytes in the process's code page, behind the last whole
// character that fits: a character that would be cut in half is left out.
std::wstring CutToValueBytes(const AnsiCodec& ansi, const std::wstring& whole) {
    std::string value = ansi.ToAnsi(whole);
    if (value.size() > kMaxValueBytes) {
        value.resize(kMaxValueBytes);
        value.resize(ansi.WholeCharactersLength(value));
    }
    return IniCutAtNull(ansi.FromAnsi(value) + L'\0');
}

}  // namespace

std::wstring IniFilePath(const Services& services) {
    return AddBackslash(services.app.Folder()) + services.app.ExeBaseName() + L".ini";
}

std::wstring GetIniString(const Services& services, const std::wstring& file,
                          const std::wstring& section, const std::wstring& key,
                          const std::wstring& defaultValue) {
    const std::optional<std::wstring> value = ReadWholeValue(services, file, section, key);
    if (!value && defaultValue == kMissingKeyMarker) return kMissingKeyMarker;
    return CutToValueBytes(services.ansi, value.value_or(ProfileDefault(defaultValue)));
}

std::wstring GetIniStringWide(const Services& services, const std::wstring& file,
                              const std::wstring& section, const std::wstring& key) {
    std::wstring value = ReadWholeValue(services, file, section, key).value_or(ProfileDefault(L""));
    value.resize(std::min<std::size_t>(value.size(), kWideValueChars - 1));
    return value;
}

bool SettingsFileReadsAsWritten(const Services& services, const std::wstring& file) {
    return ReadSettingsText(services, file).asWritten;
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
