// One reading of the settings file: its text, read and decoded once, with where each
// section begins, so that every key an action reads is found within its section alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_encoding.h"

namespace tolvex {

class SettingsReading {
public:
    // The reading of no file: the empty text, read as written.
    SettingsReading() = default;
    explicit SettingsReading(SettingsText text);

    const SettingsText& Text() const { return text_; }
    bool AsWritten() const { return text_.asWritten; }

    // The value of key in section by the profile rules (profile_text.h); no value when the
    // section, the key or the key's '=' is missing.
    std::optional<std::wstring> Value(std::wstring_view section, std::wstring_view key) const;

private:
    // A "[name]" line: its name, and where the lines of its section begin.
    struct Section {
        std::size_t nameAt = 0;
        std::size_t nameSize = 0;
        std::size_t linesAt = 0;
    };

    std::wstring_view Name(const Section& section) const;

    SettingsText text_;
    // In the order of the text; the lines before the first header are not among them.
    std::vector<Section> sections_;
};

}  // namespace tolvex
