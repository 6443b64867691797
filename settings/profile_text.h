// Sections and keys of a settings file's text, found by the rules of the platform's
// profile reader (profile_lines.h): values trimmed and taken out of a pair of quotes
// around them, the first of equal sections and of equal keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvex {

// The value of key in section of the text; no value when the section, the key or the
// key's '=' is missing.
std::optional<std::wstring> ProfileValue(std::wstring_view text, std::wstring_view section,
                                         std::wstring_view key);

// A default as the reader gives it back: up to a NUL, without trailing spaces (one stays
// of a default of spaces only), and out of a pair of quotes around it.
std::wstring ProfileDefault(std::wstring_view defaultValue);

}  // namespace tolvex
