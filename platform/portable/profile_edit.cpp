/*
 * Sets one key by parsing the text into byte positions and then making a single splice at one of
 * them. SetValue looks up the section and then the key, and the first lookup that fails decides
 * the edit: a new section at the end, a new line behind the section's last line, "=value" behind a
 * bare key, or a replaced value. Bytes outside the splice are not touched.
 */
#include "platform/portable/profile_edit.h"

#include <initializer_list>

#include "platform/portable/profile_chars.h"
#include "platform/portable/profile_document.h"

namespace tolvex::profile {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

// Inserts lines at pos, with a line end before them when they would follow a line's text.
void InsertLines(std::string& text, std::size_t pos, std::string_view lines) {
    // At position 0 no line precedes. Behind "a=1" without a line end, the new lines start with CR
    // LF; otherwise they would run on in that line.
    const bool afterText = pos > 0 && text[pos - 1] != '\r' && text[pos - 1] != '\n';
    std::string inserted;
    if (afterText) inserted.append(kLineEnd);
    inserted.append(lines);
    text.insert(pos, inserted);
}

std::string Line(std::initializer_list<std::string_view> parts) {
    std::string line;
    for (std::string_view part : parts) line.append(part);
    line.append(kLineEnd);
    return line;
}

}  // namespace

void SetValue(std::string& text, std::string_view section, std::string_view key,
              std::string_view value) {
    const std::string_view sectionName = TrimBlanks(section);
    const std::string_view keyName = TrimBlanks(key);
    const std::string_view newValue = WithoutLeadingBlanks(value);
    // The positions describe the text as parsed here, so each path makes one edit and then uses
    // the document no more.
    const Document document(text);
    const Section* found = document.FindSection(sectionName);
    if (found == nullptr) {
        InsertLines(text, text.size(),
                    Line({"[", sectionName, "]"}) + Line({keyName, "=", newValue}));
        return;
    }
    const Entry* entry = Document::FindEntry(*found, keyName);
    if (entry == nullptr) {
        InsertLines(text, found->end, Line({keyName, "=", newValue}));
    } else if (entry->value) {
        text.replace(entry->valueSpan.begin, entry->valueSpan.end - entry->valueSpan.begin,
                     newValue);
    } else {
        // A bare "key" set to 5 becomes "key=5"; there is no value span to replace.
        text.insert(entry->nameEnd, std::string("=").append(newValue));
    }
}

}  // namespace tolvex::profile
