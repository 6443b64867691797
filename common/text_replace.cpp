/*
 * Copies the text into a new string piece by piece, putting the replacement where each match
 * stood; the source is never altered, so replacements cannot form new matches.
 */
#include "common/text_replace.h"

namespace tolvex {

std::wstring ReplaceAll(const std::wstring& text, const std::wstring& from,
                        const std::wstring& to) {
    std::wstring result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::wstring::npos;
         found = text.find(from, start)) {
        result.append(text, start, found - start).append(to);
        // Resumes behind the match: replacing "aa" in "aaa" changes the first two characters and
        // keeps the third.
        start = found + from.size();
    }
    return result.append(text, start, std::wstring::npos);
}

}  // namespace tolvex
