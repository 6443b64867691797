// The structure of a settings file as the profile functions see it: sections headed by
// "[name]" and key=value lines, with the byte positions a writer needs to change the
// file in place.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace tolvex::profile {

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// A line under a section: key=value, or a key alone (a line without '=' has no value).
struct Entry {
    std::string_view name;
    std::optional<std::string_view> value;
    std::size_t nameEnd = 0;  // where "=value" goes for a key without value
    Span valueSpan;
};

struct Section {
    std::string_view name;
    std::vector<Entry> entries;
    std::size_t end = 0;  // behind the line end of the section's last non-blank line
};

// Lines end at CR, LF or any run of them, except where such a byte is a lead byte's trail;
// blank lines are skipped. The lines before the first header form a section with the
// empty name. Names and values end at a NUL; the spans a writer uses do not.
class Document {
public:
    explicit Document(std::string_view text);

    // The first section of that name, or null.
    const Section* FindSection(std::string_view name) const;
    // The first entry of that name in the section, or null.
    static const Entry* FindEntry(const Section& section, std::string_view name);

private:
    // Adds one line; afterLine is the position behind its own line end.
    void AddLine(std::string_view raw, std::size_t afterLine);

    std::string_view text_;
    std::vector<Section> sections_;
};

}  // namespace tolvex::profile
