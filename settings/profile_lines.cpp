#include "settings/profile_lines.h"

namespace tolvex::profile {
namespace {

bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

wchar_t FoldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? c - L'A' + L'a' : c; }

}  // namespace

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r' ||
           c == L'\x1A';
}

std::wstring_view TrimBlanks(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::wstring_view CutAtNul(std::wstring_view text) { return text.substr(0, text.find(L'\0')); }

bool NamesEqual(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t at = 0; at < a.size(); ++at) {
        if (FoldAscii(a[at]) != FoldAscii(b[at])) return false;
    }
    return true;
}

std::wstring_view StripQuotes(std::wstring_view text) {
    if (text.size() < 2) return text;
    const wchar_t quote = text.front();
    if ((quote != L'"' && quote != L'\'') || text.back() != quote) return text;
    return text.substr(1, text.size() - 2);
}

std::wstring_view CallerName(std::wstring_view name) { return TrimBlanks(CutAtNul(name)); }

std::optional<std::wstring_view> HeaderName(std::wstring_view line) {
    if (!line.starts_with(L'[')) return std::nullopt;
    const std::size_t close = line.rfind(L']');
    if (close == std::wstring_view::npos) return std::nullopt;
    return CutAtNul(TrimBlanks(line.substr(1, close - 1)));
}

Entry EntryOf(std::wstring_view line) {
    const std::size_t equals = line.find(L'=');
    if (equals == std::wstring_view::npos) return {CutAtNul(line), std::nullopt, {}};
    const std::wstring_view value = TrimBlanks(line.substr(equals + 1));
    return {CutAtNul(TrimBlanks(line.substr(0, equals))), CutAtNul(value), value};
}

std::optional<Line> Lines::Next() {
    while (pos_ < text_.size()) {
        const std::size_t begin = pos_;
        std::size_t end = begin;
        while (end < text_.size() && !IsLineEnd(text_[end])) ++end;
        const std::wstring_view line = TrimBlanks(text_.substr(begin, end - begin));
        std::size_t after = end;
        if (text_.substr(end, 2) == L"\r\n") {
            after = end + 2;
        } else if (end < text_.size()) {
            after = end + 1;
        }
        pos_ = after;
        while (pos_ < text_.size() && IsLineEnd(text_[pos_])) ++pos_;
        if (!line.empty()) return Line{line, after};
    }
    return std::nullopt;
}

}  // namespace tolvex::profile
