// The settings file: its path, reading its text keys in the encoding the file was written
// in (settings_encoding.h) by the platform's profile rules, and writing them back in it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"
#include "settings/settings_reading.h"

namespace tolvex {

// Passed as the default, it makes GetIniString tell a missing key apart from an empty
// value: a missing key then gives this marker back.
inline const std::wstring kMissingKeyMarker(1, L'\0');

// The program's folder, a backslash, the executable's base name and ".ini".
std::wstring IniFilePath(const Services& services);

// One reading of the file: its bytes read and decoded once, for every key that an action
// reads. A file that cannot be read gives the empty text, read as written.
SettingsReading ReadSettings(const Services& services, const std::wstring& file);

// The value of key in section of the reading, cut to 127 bytes in the process's code
// page, or the default when the file, section or key is missing; with kMissingKeyMarker
// as the default, a missing key gives the marker.
std::wstring IniString(const AnsiCodec& ansi, const SettingsReading& settings,
                       const std::wstring& section, const std::wstring& key,
                       const std::wstring& defaultValue);

// IniString of one reading of the file.
std::wstring GetIniString(const Services& services, const std::wstring& file,
                          const std::wstring& section, const std::wstring& key,
                          const std::wstring& defaultValue);

// The value of key in section of the reading as the file's own characters, cut only at
// kWideValueChars - 1 characters; the empty text when the file, section or key is
// missing.
inline constexpr std::uint32_t kWideValueChars = 1024;
std::wstring IniStringWide(const SettingsReading& settings, const std::wstring& section,
                           const std::wstring& key);

// The text before the first NUL, or the whole text when it holds none; the empty text
// when the NUL stands first.
std::wstring IniCutAtNull(const std::wstring& text);

// Sets key=value in section of the file (profile_edit.h) and writes the file back in the
// encoding it was read in, every other byte as it was; a missing file is made, in the
// system's code page. False, with nothing written, when the file cannot be read or
// written, when its encoding cannot be told or some of its bytes form no character in
// it, or when the value has no place in its encoding or would not read back as written.
// With hide set, the file then gets the hidden attribute, whether or not it was written.
bool PutIniString(const Services& services, const std::wstring& file, const std::wstring& section,
                  const std::wstring& key, const std::wstring& value, bool hide);

// Adds the hidden attribute to the file's attributes, keeping the others. Does nothing
// when the attributes cannot be read (a missing file).
void SetHiddenAttribute(const Services& services, const std::wstring& file);

}  // namespace tolvex
