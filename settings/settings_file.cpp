#include "settings/settings_file.h"

#include <algorithm>
#include <optional>

#include "platform/nul_text.h"
#include "settings/add_backslash.h"
#include "settings/profile_text.h"
#include "settings/settings_write.h"

namespace tolvex {
namespace {

// A value has at most this many bytes in the process's code page, as the profile
// interface gives it into a buffer of 128.
constexpr std::size_t kMaxValueBytes = 127;

// The value cut to its first 127 bytes in the process's code page, behind the last whole
// character that fits: a character that would be cut in half is left out.
std::wstring CutToValueBytes(const AnsiCodec& ansi, const std::wstring& whole) {
    std::string value = ansi.ToAnsi(whole);
    if (value.size() > kMaxValueBytes) {
        value.resize(kMaxValueBytes);
        value.resize(ansi.WholeCharactersLength(value));
    }
    return IniCutAtNull(ansi.FromAnsi(value));
}

}  // namespace

std::wstring IniFilePath(const Services& services) {
    return AddBackslash(services.app.Folder()) + services.app.ExeBaseName() + L".ini";
}

SettingsReading ReadSettings(const Services& services, const std::wstring& file) {
    std::string bytes;
    if (services.files.ReadAll(services.ansi.ToAnsi(file), bytes) != kErrorSuccess) return {};
    return SettingsReading(DecodeSettingsFile(bytes, services.system));
}

std::wstring IniString(const AnsiCodec& ansi, const SettingsReading& settings,
                       const std::wstring& section, const std::wstring& key,
                       const std::wstring& defaultValue) {
    const std::optional<std::wstring> value = settings.Value(section, key);
    if (!value && defaultValue == kMissingKeyMarker) return kMissingKeyMarker;
    return CutToValueBytes(ansi, value.value_or(ProfileDefault(defaultValue)));
}

std::wstring GetIniString(const Services& services, const std::wstring& file,
                          const std::wstring& section, const std::wstring& key,
                          const std::wstring& defaultValue) {
    return IniString(services.ansi, ReadSettings(services, file), section, key, defaultValue);
}

std::wstring IniStringWide(const SettingsReading& settings, const std::wstring& section,
                           const std::wstring& key) {
    std::wstring value = settings.Value(section, key).value_or(std::wstring());
    value.resize(std::min<std::size_t>(value.size(), kWideValueChars - 1));
    return value;
}

std::wstring IniCutAtNull(const std::wstring& text) { return TextBeforeNul(text); }

bool PutIniString(const Services& services, const std::wstring& file, const std::wstring& section,
                  const std::wstring& key, const std::wstring& value, bool hide) {
    const bool written = WriteSettingsValue(services, file, section, key, value);
    if (hide) SetHiddenAttribute(services, file);
    return written;
}

void SetHiddenAttribute(const Services& services, const std::wstring& file) {
    const std::string path = services.ansi.ToAnsi(file);
    const std::optional<std::uint32_t> attributes = services.files.ReadAttributes(path);
    if (attributes) services.files.WriteAttributes(path, *attributes | kFileAttributeHidden);
}

}  // namespace tolvex
