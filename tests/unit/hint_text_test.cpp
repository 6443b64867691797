/*
 * Checks that ExpandHintText turns backslash sequences into characters and that HintText returns
 * its texts with those sequences still unexpanded.
 */
#include <gtest/gtest.h>

#include "dialog/hint_text.h"

namespace tolvex {
namespace {

struct ExpandCase {
    std::wstring input;
    std::wstring expected;
};

TEST(ExpandHintText, ReplacesItsSequencesInOrder) {
    // A doubled backslash is consumed as a pair: three and an n give one backslash and a line
    // break. Letter case counts, and a NUL in the input comes out as a backslash.
    const std::vector<ExpandCase> cases = {
        {L"", L""},
        {L"a\\nb", L"a\r\nb"},
        {L"\\\\n", L"\\n"},
        {L"\\\\\\n", L"\\\r\n"},
        {L"\\w", L"\""},
        {L"\\t\\s", L"\t "},
        {L"\\N\\W\\x", L"\\N\\W\\x"},
        {std::wstring(L"a\0b", 3), L"a\\b"},
        {L"end\\", L"end\\"},
        {L"\\\\\\\\", L"\\\\"},
    };
    for (const ExpandCase& c : cases) EXPECT_EQ(ExpandHintText(c.input), c.expected) << c.input;
}

TEST(HintText, HasAHintForEachCommandOnly) {
    EXPECT_EQ(HintText(3),
              L"DOSでサポートされている形式で\\nファイルの位置を\\nクリップボードにコピーします。");
    EXPECT_EQ(HintText(1),
              L"Windowsでサポートされている\\nロング形式でファイルの位置を\\nクリップボードにコピー"
              L"します。");
    EXPECT_EQ(HintText(2),
              L"DOSでサポートされている形式で\\nファイルの位置＋ファイル名を\\nクリップボードにコピ"
              L"ーします。");
    EXPECT_EQ(HintText(-1), L"");
    EXPECT_EQ(HintText(5), L"");
}

}  // namespace
}  // namespace tolvex
