#include "settings/settings_reading.h"

#include <utility>

#include "settings/profile_lines.h"
#include "settings/profile_text.h"

namespace tolvex {

SettingsReading::SettingsReading(SettingsText text) : text_(std::move(text)) {
    const std::wstring_view whole = text_.text;
    profile::Lines lines(whole);
    while (const auto line = lines.Next()) {
        if (const auto header = profile::HeaderName(line->text)) {
            const auto at = [&](std::wstring_view part) {
                return static_cast<std::size_t>(part.data() - whole.data());
            };
            if (!sections_.empty()) sections_.back().linesEnd = at(line->text);
            sections_.push_back({at(*header), header->size(), line->after, whole.size()});
        }
    }
}

std::wstring_view SettingsReading::Name(const Section& section) const {
    return std::wstring_view(text_.text).substr(section.nameAt, section.nameSize);
}

// Only the first section of the name is searched, as its lines alone, which the profile
// rules read as the lines before any header.
std::optional<std::wstring> SettingsReading::Value(std::wstring_view section,
                                                   std::wstring_view key) const {
    const std::wstring_view text = text_.text;
    const std::wstring_view wanted = profile::CallerName(section);
    if (wanted.empty()) return ProfileValue(text, L"", key);
    for (const Section& found : sections_) {
        if (!profile::NamesEqual(Name(found), wanted)) continue;
        return ProfileValue(text.substr(found.linesAt, found.linesEnd - found.linesAt), L"", key);
    }
    return std::nullopt;
}

}  // namespace tolvex
