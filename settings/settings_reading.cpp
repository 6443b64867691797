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
            const auto nameAt = static_cast<std::size_t>(header->data() - whole.data());
            sections_.push_back({nameAt, header->size(), line->after});
        }
    }
}

std::wstring_view SettingsReading::Name(const Section& section) const {
    return std::wstring_view(text_.text).substr(section.nameAt, section.nameSize);
}

// Only the first section of the name is searched: the text from its lines on, whose lines
// before the next header the profile rules read as the section of the empty name.
std::optional<std::wstring> SettingsReading::Value(std::wstring_view section,
                                                   std::wstring_view key) const {
    const std::wstring_view text = text_.text;
    const std::wstring_view wanted = profile::CallerName(section);
    if (wanted.empty()) return ProfileValue(text, L"", key);
    for (const Section& found : sections_) {
        if (!profile::NamesEqual(Name(found), wanted)) continue;
        return ProfileValue(text.substr(found.linesAt), L"", key);
    }
    return std::nullopt;
}

}  // namespace tolvex
