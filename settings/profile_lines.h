// The lines of a settings file's text as the platform's profile functions see them: lines
// end at CR or LF, blanks around names and values are trimmed (ASCII white space and the
// end-of-file mark, not U+3000 or U+00A0), names end at a NUL and are the same without
// regard to the case of ASCII letters only, a "[name]" line heads a section.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tolvex::profile {

bool IsBlank(wchar_t c);
std::wstring_view TrimBlanks(std::wstring_view text);
std::wstring_view CutAtNul(std::wstring_view text);
bool NamesEqual(std::wstring_view a, std::wstring_view b);
// A text of two or more characters in a matching pair of double or single quotes comes
// without them.
std::wstring_view StripQuotes(std::wstring_view text);
// A name that a caller passes, as the profile functions take it: up to a NUL, trimmed.
std::wstring_view CallerName(std::wstring_view name);

// One line that is not blank, trimmed; `after` is the position in the text behind its
// own line end (CR LF, CR or LF), if it has one.
struct Line {
    std::wstring_view text;
    std::size_t after = 0;
};

// The name of a "[name]" line, up to its last ']'; no value for any other line.
std::optional<std::wstring_view> HeaderName(std::wstring_view line);

// A key=value line, or a key alone, which has no value.
struct Entry {
    std::wstring_view name;
    // Trimmed, up to a NUL.
    std::optional<std::wstring_view> value;
    // The trimmed value as it stands in the line, a NUL and what follows it included.
    std::wstring_view valueInLine;
};
Entry EntryOf(std::wstring_view line);

// The text's lines one by one, without the blank ones.
class Lines {
public:
    explicit Lines(std::wstring_view text) : text_(text) {}
    std::optional<Line> Next();

private:
    std::wstring_view text_;
    std::size_t pos_ = 0;
};

}  // namespace tolvex::profile
