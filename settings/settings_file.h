// The settings file: its path, reading its text keys in the encoding the file was written
// in (settings_encoding.h) by the platform's profile rules, and writing them through the
// platform's profile interface.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services.h"

namespace tolvex {

// Passed as the default, it makes GetIniString tell a missing key apart from an empty
// value: a missing key then gives this marker back.
inline const std::wstring kMissingKeyMarker(1, L'\0');

// The program's folder, a backslash, the executable's base name and ".ini".
std::wstring IniFilePath(const Services& services);

// The value of key in section of the file, cut to 127 bytes in the process's code page,
// or the default when the file, section or key is missing; with kMissingKeyMarker as the
// default, a missing key gives the marker.
std::wstring GetIniString(const Services& services, const std::wstring& file,
                          const std::wstring& section, const std::wstring& key,
                          const std::wstring& defaultValue);

// The value of key in section of the file as the file's own characters, cut only at
// kWideValueChars - 1 characters; the empty text when the file, section or key is
// missing.
inline constexpr std::uint32_t kWideValueChars = 1024;
std::wstring GetIniStringWide(const Services& services, const std::wstring& file,
                              const std::wstring& section, const std::wstring& key);

// False when the file's text may not be what it says: its encoding cannot be told from its
// bytes, or some of them form no character in it. A missing file reads as written.
bool SettingsFileReadsAsWritten(const Services& services, const std::wstring& file);

// The text before the first NUL; the empty text when the NUL stands first or there is
// none.
std::wstring IniCutAtNull(const std::wstring& text);

// Writes key=value into section of the file; true when the platform reports it written.
// With hide set, the file then gets the hidden attribute, whether or not it was written.
bool PutIniString(const Services& services, const std::wstring& file, const std::wstring& section,
                  const std::wstring& key, const std::wstring& value, bool hide);

// Adds the hidden attribute to the file's attributes, keeping the others. Does nothing
// when the attributes cannot be read (a missing file).
void SetHiddenAttribute(const Services& services, const std::wstring& file);

}  // namespace tolvex
