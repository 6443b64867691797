#include "settings/profile_edit.h"

#include "settings/profile_lines.h"

namespace tolvex {
namespace {

constexpr std::wstring_view kLineEnd = L"\r\n";

std::wstring_view WithoutLeadingBlanks(std::wstring_view text) {
    while (!text.empty() && profile::IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::size_t Offset(std::wstring_view whole, std::wstring_view part) {
    return static_cast<std::size_t>(part.data() - whole.data());
}

// Lines put in at a position, behind a line end of their own where they would follow a
// line's text.
TextChange LinesAt(std::wstring_view text, std::size_t at, std::wstring lines) {
    const bool afterText = at > 0 && text[at - 1] != L'\r' && text[at - 1] != L'\n';
    return {at, 0, afterText ? std::wstring(kLineEnd) + lines : std::move(lines)};
}

std::wstring KeyLine(std::wstring_view key, std::wstring_view value) {
    return std::wstring(key) + L'=' + std::wstring(value) + std::wstring(kLineEnd);
}

}  // namespace

TextChange ProfileValueChange(std::wstring_view text, std::wstring_view section,
                              std::wstring_view key, std::wstring_view value) {
    const std::wstring_view sectionName = profile::CallerName(section);
    const std::wstring_view keyName = profile::CallerName(key);
    const std::wstring_view newValue = WithoutLeadingBlanks(profile::CutAtNul(value));
    bool inSection = sectionName.empty();
    bool found = inSection;
    std::size_t sectionEnd = 0;
    profile::Lines lines(text);
    while (const auto line = lines.Next()) {
        if (const auto header = profile::HeaderName(line->text)) {
            if (inSection) break;
            inSection = profile::NamesEqual(*header, sectionName);
            found = inSection;
            sectionEnd = line->after;
            continue;
        }
        if (!inSection) continue;
        sectionEnd = line->after;
        const profile::Entry entry = profile::EntryOf(line->text);
        if (!profile::NamesEqual(entry.name, keyName)) continue;
        if (!entry.value) {
            return {Offset(text, line->text) + line->text.size(), 0, L'=' + std::wstring(newValue)};
        }
        return {Offset(text, entry.valueInLine), entry.valueInLine.size(), std::wstring(newValue)};
    }
    if (found) return LinesAt(text, sectionEnd, KeyLine(keyName, newValue));
    return LinesAt(text, text.size(),
                   L'[' + std::wstring(sectionName) + L']' + std::wstring(kLineEnd) +
                       KeyLine(keyName, newValue));
}

}  // namespace tolvex
