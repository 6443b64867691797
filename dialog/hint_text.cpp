/*
 * Keeps the hints with their escapes unexpanded, so that a caller can put escapes of its own in
 * front and expand the whole text once.
 */
#include "dialog/hint_text.h"

#include <array>
#include <utility>

#include "common/text_replace.h"

namespace tolvex {
namespace {

// In the order of the list's items. The doubled backslashes are C++ escapes: the text holds one
// backslash and n.
const std::array<const wchar_t*, 5> kHints = {
    L"Windowsでサポートされている\\nロング形式でファイルの位置＋名前を\\nクリップボードにコピーしま"
    L"す。",
    L"Windowsでサポートされている\\nロング形式でファイルの位置を\\nクリップボードにコピーします。",
    L"DOSでサポートされている形式で\\nファイルの位置＋ファイル名を\\nクリップボードにコピーします"
    L"。",
    L"DOSでサポートされている形式で\\nファイルの位置を\\nクリップボードにコピーします。",
    L"ファイルの詳細情報をクリップボードに\\nコピーします。\\n\\sおまけみたいなものです",
};

}  // namespace

std::wstring HintText(int index) {
    if (index < 0 || index >= static_cast<int>(kHints.size())) return {};
    return kHints[static_cast<std::size_t>(index)];
}

std::wstring ExpandHintText(const std::wstring& text) {
    // Built from a count and a character, because the literal L"\0" would convert to an empty
    // string.
    const std::wstring placeholder(1, L'\0');
    const std::array<std::pair<std::wstring, std::wstring>, 6> passes = {{
        {L"\\\\", placeholder},
        {L"\\n", L"\r\n"},
        {L"\\w", L"\""},
        {L"\\t", L"\t"},
        {L"\\s", L" "},
        {placeholder, L"\\"},
    }};
    std::wstring result = text;
    for (const auto& [from, to] : passes) result = ReplaceAll(result, from, to);
    return result;
}

}  // namespace tolvex
