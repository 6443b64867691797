#include "settings/profile_text.h"

#include "settings/profile_lines.h"

namespace tolvex {

// The lines before the first header form a section with the empty name. Only the first
// section of the name is searched.
std::optional<std::wstring> ProfileValue(std::wstring_view text, std::wstring_view section,
                                         std::wstring_view key) {
    const std::wstring_view wantedSection = profile::CallerName(section);
    const std::wstring_view wantedKey = profile::CallerName(key);
    bool inSection = wantedSection.empty();
    profile::Lines lines(text);
    while (const auto line = lines.Next()) {
        if (const auto header = profile::HeaderName(line->text)) {
            if (inSection) return std::nullopt;
            inSection = profile::NamesEqual(*header, wantedSection);
            continue;
        }
        if (!inSection) continue;
        const profile::Entry entry = profile::EntryOf(line->text);
        if (!profile::NamesEqual(entry.name, wantedKey)) continue;
        if (!entry.value) return std::nullopt;
        return std::wstring(profile::StripQuotes(*entry.value));
    }
    return std::nullopt;
}

std::wstring ProfileDefault(std::wstring_view defaultValue) {
    std::wstring_view text = profile::CutAtNul(defaultValue);
    while (text.size() > 1 && text.back() == L' ') text.remove_suffix(1);
    return std::wstring(profile::StripQuotes(text));
}

}  // namespace tolvex
