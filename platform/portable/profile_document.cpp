/*
 * Parses settings text in one pass into sections and entries whose values are views of that text,
 * so the text must outlive the Document. The constructor cuts the lines and AddLine puts each
 * entry under the latest section, recording byte offsets into the whole text as it goes. The find
 * functions then scan in file order.
 */
#include "platform/portable/profile_document.h"

#include "platform/portable/profile_chars.h"

namespace tolvex::profile {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The position behind the one line end (CR LF, CR or LF) at pos, if there is one.
std::size_t SkipLineEnd(std::string_view text, std::size_t pos) {
    if (text.substr(pos, 2) == "\r\n") return pos + 2;
    return pos < text.size() ? pos + 1 : pos;
}

// Holds only when part is a view into the buffer of whole.
std::size_t Offset(std::string_view whole, std::string_view part) {
    return static_cast<std::size_t>(part.data() - whole.data());
}

// The name of a "[name]" line, or no value when the line is no section header.
std::optional<std::string_view> HeaderName(std::string_view line) {
    if (line.empty() || line.front() != '[') return std::nullopt;
    // The last ']' closes the name, so "[a]b] c" gives "a]b" and the rest is ignored.
    const std::size_t close = FindLastChar(line, ']');
    if (close == std::string_view::npos) return std::nullopt;
    return CutAtNul(TrimBlanks(line.substr(1, close - 1)));
}

}  // namespace

Document::Document(std::string_view text) : text_(text) {
    // Keys ahead of the first header go into this nameless section, so sections_.back() always
    // exists.
    sections_.push_back(Section{});
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lineEnd = pos;
        while (lineEnd < text.size() && !IsLineEnd(text[lineEnd])) {
            lineEnd += CharWidth(text, lineEnd);
        }
        std::size_t next = lineEnd;
        while (next < text.size() && IsLineEnd(text[next])) ++next;
        // In "a=1\r\n\r\n[b]" lineEnd is 3, the offset passed is 5 and next is 7, so the blank
        // line stays outside the section's recorded end.
        AddLine(text.substr(pos, lineEnd - pos), SkipLineEnd(text, lineEnd));
        pos = next;
    }
}

void Document::AddLine(std::string_view raw, std::size_t afterLine) {
    const std::string_view line = TrimBlanks(raw);
    if (line.empty()) return;
    if (const auto header = HeaderName(line)) {
        sections_.push_back(Section{*header, {}, afterLine});
        return;
    }
    Entry entry;
    const std::size_t equals = FindFirstChar(line, '=');
    if (equals == std::string_view::npos) {
        entry.name = CutAtNul(line);
    } else {
        entry.name = CutAtNul(TrimBlanks(line.substr(0, equals)));
        const std::string_view value = TrimBlanks(line.substr(equals + 1));
        entry.value = CutAtNul(value);
        // The span covers the whole trimmed value, even what a NUL cuts from entry.value. For a
        // text of "key=" it is empty, at 4 to 4.
        entry.valueSpan = {Offset(text_, value), Offset(text_, value) + value.size()};
    }
    entry.nameEnd = Offset(text_, line) + line.size();
    sections_.back().entries.push_back(entry);
    sections_.back().end = afterLine;
}

const Section* Document::FindSection(std::string_view name) const {
    for (const Section& section : sections_) {
        if (NamesEqual(section.name, name)) return &section;
    }
    return nullptr;
}

const Entry* Document::FindEntry(const Section& section, std::string_view name) {
    for (const Entry& entry : section.entries) {
        if (NamesEqual(entry.name, name)) return &entry;
    }
    return nullptr;
}

}  // namespace tolvex::profile
