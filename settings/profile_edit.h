// Setting one key of a settings file's text as the platform's profile writer changes the
// file in place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvex {

// A change of a text: the characters [at, at + removed) replaced by inserted.
struct TextChange {
    std::size_t at = 0;
    std::size_t removed = 0;
    std::wstring inserted;
};

// What sets key=value in the first section of that name (the reader's rules,
// profile_lines.h): the value of the first key of that name replaced, "=value" put behind
// a key without one, the key added as a line behind the section's last line, or the
// section added with the key at the end of the text, behind a line end where the text has
// none. Names go in as the caller passes them, up to a NUL and trimmed; the value up to a
// NUL and without leading blanks; added lines end in CR LF.
TextChange ProfileValueChange(std::wstring_view text, std::wstring_view section,
                              std::wstring_view key, std::wstring_view value);

}  // namespace tolvex
