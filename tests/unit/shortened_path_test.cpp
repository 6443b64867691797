// A folder's path shortened in the middle for the boxes that name it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/shortened_path.h"

namespace tolvex {
namespace {

// U+1F600 as its two UTF-16 halves, as the path comes from Windows: built from the two
// units on every system, so that a wide character of 32 bits does not hide a split.
std::wstring Grinning() { return {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)}; }

TEST(ShortenedPath, KeepsTheRootAndAsManyLastFoldersAsFit) {
    const std::wstring a(20, L'a');
    const std::wstring b(20, L'b');
    struct Case {
        std::wstring path;
        std::size_t maxChars;
        std::wstring expected;
    };
    const std::vector<Case> cases = {
        {L"C:\\Tools\\Tolvex", 60, L"C:\\Tools\\Tolvex"},
        {L"C:\\" + a + L"\\" + b + L"\\c", 29, L"C:\\...\\" + b + L"\\c"},
        {L"C:\\" + a + L"\\" + b + L"\\c", 28, L"C:\\...\\c"},
        {L"C:\\" + std::wstring(57, L'x'), 60, L"C:\\" + std::wstring(57, L'x')},
        {L"\\\\host\\share\\" + a + L"\\" + b, 40, L"\\\\host\\share\\...\\" + b},
        // No last folder fits: the start and the end of the path.
        {L"C:\\" + a + b, 13, L"C:\\aa...bbbbb"},
        {std::wstring(10, L'x') + std::wstring(10, L'y'), 9, L"xxx...yyy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortenedPath(c.path, c.maxChars), c.expected) << c.path;
        EXPECT_LE(ShortenedPath(c.path, c.maxChars).size(), c.maxChars) << c.path;
    }
}

TEST(ShortenedPath, NeverSplitsAPairOfHalves) {
    std::wstring path;
    for (int i = 0; i < 40; ++i) path += Grinning();
    for (std::size_t maxChars = 8; maxChars <= 13; ++maxChars) {
        const std::wstring shortened = ShortenedPath(path, maxChars);
        const std::size_t ellipsis = shortened.find(L"...");
        ASSERT_NE(ellipsis, std::wstring::npos) << maxChars;
        EXPECT_EQ(ellipsis % Grinning().size(), 0u) << maxChars;
        EXPECT_EQ((shortened.size() - ellipsis - 3) % Grinning().size(), 0u) << maxChars;
        EXPECT_LE(shortened.size(), maxChars);
    }
}

}  // namespace
}  // namespace tolvex
