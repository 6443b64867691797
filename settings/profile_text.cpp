#include "settings/profile_text.h"

namespace tolvex {
namespace {

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r' ||
           c == L'\x1A';
}

bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

std::wstring_view TrimBlanks(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::wstring_view CutAtNul(std::wstring_view text) { return text.substr(0, text.find(L'\0')); }

wchar_t FoldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? c - L'A' + L'a' : c; }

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

// The name of a "[name]" line, up to its last ']'; no value for any other line.
std::optional<std::wstring_view> HeaderName(std::wstring_view line) {
    if (!line.starts_with(L'[')) return std::nullopt;
    const std::size_t close = line.rfind(L']');
    if (close == std::wstring_view::npos) return std::nullopt;
    return CutAtNul(TrimBlanks(line.substr(1, close - 1)));
}

// A key=value line, or a key alone, which has no value.
struct Entry {
    std::wstring_view name;
    std::optional<std::wstring_view> value;
};

Entry EntryOf(std::wstring_view line) {
    const std::size_t equals = line.find(L'=');
    if (equals == std::wstring_view::npos) return {CutAtNul(line), std::nullopt};
    return {CutAtNul(TrimBlanks(line.substr(0, equals))),
            CutAtNul(TrimBlanks(line.substr(equals + 1)))};
}

// The text's lines one by one, trimmed, without the empty ones.
class Lines {
public:
    explicit Lines(std::wstring_view text) : rest_(text) {}

    std::optional<std::wstring_view> Next() {
        while (!rest_.empty()) {
            std::size_t end = 0;
            while (end < rest_.size() && !IsLineEnd(rest_[end])) ++end;
            const std::wstring_view line = TrimBlanks(rest_.substr(0, end));
            while (end < rest_.size() && IsLineEnd(rest_[end])) ++end;
            rest_.remove_prefix(end);
            if (!line.empty()) return line;
        }
        return std::nullopt;
    }

private:
    std::wstring_view rest_;
};

std::wstring_view CallerName(std::wstring_view name) { return TrimBlanks(CutAtNul(name)); }

}  // namespace

// The lines before the first header form a section with the empty name. Only the first
// section of the name is searched.
std::optional<std::wstring> ProfileValue(std::wstring_view text, std::wstring_view section,
                                         std::wstring_view key) {
    const std::wstring_view wantedSection = CallerName(section);
    const std::wstring_view wantedKey = CallerName(key);
    bool inSection = wantedSection.empty();
    Lines lines(text);
    while (const auto line = lines.Next()) {
        if (const auto header = HeaderName(*line)) {
            if (inSection) return std::nullopt;
            inSection = NamesEqual(*header, wantedSection);
            continue;
        }
        if (!inSection) continue;
        const Entry entry = EntryOf(*line);
        if (!NamesEqual(entry.name, wantedKey)) continue;
        if (!entry.value) return std::nullopt;
        return std::wstring(StripQuotes(*entry.value));
    }
    return std::nullopt;
}

std::wstring ProfileDefault(std::wstring_view defaultValue) {
    std::wstring_view text = CutAtNul(defaultValue);
    while (text.size() > 1 && text.back() == L' ') text.remove_suffix(1);
    return std::wstring(StripQuotes(text));
}

}  // namespace tolvex
