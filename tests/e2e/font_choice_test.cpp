// The dialog font under Wine: which of the three Japanese candidates the dialog takes
// depends on which the prefix maps to an installed font. The probe runs the real
// start-up on the real toolkit in a process of its own, since a process reads the font
// mapping once, when it starts.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tests/e2e/dialog_fixture.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

const wchar_t kReplacements[] = L"Software\\Wine\\Fonts\\Replacements";
// The order counts: the cases below expect the earliest mapped name to win, and saved_ is matched
// to this list by index.
const std::vector<std::wstring> kCandidates = {L"MS UI Gothic", L"ＭＳ Ｐゴシック",
                                               L"ＭＳ ゴシック"};

// Maps exactly the given candidates to an IPA font for the processes started while it
// lives, and puts the prefix's own mapping back afterwards.
class CandidateFonts {
public:
    explicit CandidateFonts(const std::vector<std::wstring>& mapped) {
        // Opens the key, or creates it in a prefix that has no replacements yet.
        RegCreateKeyExW(HKEY_CURRENT_USER, kReplacements, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key_, nullptr);
        // Every candidate is saved and removed, not just those to be mapped, so that a mapping of
        // the prefix cannot add a candidate to the case.
        for (const std::wstring& name : kCandidates) {
            saved_.push_back(Read(name));
            RegDeleteValueW(key_, name.c_str());
        }
        for (const std::wstring& name : mapped) Write(name, L"IPAGothic");
    }
    ~CandidateFonts() {
        for (std::size_t i = 0; i < kCandidates.size(); ++i) {
            RegDeleteValueW(key_, kCandidates[i].c_str());
            // An empty saved text stands for a value that did not exist, which stays deleted.
            if (!saved_[i].empty()) Write(kCandidates[i], saved_[i]);
        }
        RegCloseKey(key_);
    }
    CandidateFonts(const CandidateFonts&) = delete;
    CandidateFonts& operator=(const CandidateFonts&) = delete;

private:
    std::wstring Read(const std::wstring& name) const {
        wchar_t value[256] = {};
        // One character is held back from the zeroed buffer, so the text ends with a null even if
        // the stored data has none.
        DWORD size = sizeof value - sizeof(wchar_t);
        if (RegQueryValueExW(key_, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(value),
                             &size) != ERROR_SUCCESS) {
            return {};
        }
        return value;
    }
    void Write(const std::wstring& name, const std::wstring& value) const {
        // The size is in bytes and includes the terminating null: "IPAGothic" takes 20.
        RegSetValueExW(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }

    HKEY key_ = nullptr;
    std::vector<std::wstring> saved_;
};

struct ControlFontLine {
    std::string when, type, face, charset, size;
};

// Splits each line of the report at the bars into five fields. Fields missing at the end of a line
// stay empty, so "a|b" fills only when and type.
std::vector<ControlFontLine> ParseReport(const std::string& report) {
    std::vector<ControlFontLine> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        ControlFontLine parsed;
        std::getline(fields, parsed.when, '|');
        std::getline(fields, parsed.type, '|');
        std::getline(fields, parsed.face, '|');
        std::getline(fields, parsed.charset, '|');
        std::getline(fields, parsed.size, '|');
        lines.push_back(parsed);
    }
    return lines;
}

struct FontCase {
    const char* name;
    std::vector<std::wstring> mapped;
    std::wstring chosen;  // empty: no candidate, nothing may change
};

class FontChoiceTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontChoiceTest, ControlsGetTheFirstMappedCandidate) {
    StagedFolder folder;
    const std::wstring probe = TestsDirectory() + L"\\font_probe\\tolvex_font_probe.exe";
    ASSERT_TRUE(CopyFileW(probe.c_str(), folder.FilePath(L"probe.exe").c_str(), FALSE));
    std::vector<ControlFontLine> lines;
    {
        const CandidateFonts fonts(GetParam().mapped);
        InstallProcess process(folder.FilePath(L"probe.exe"));
        ASSERT_TRUE(process.WaitForExit(20000));
        lines = ParseReport(folder.Read(L"fonts.txt"));
    }

    const std::size_t half = lines.size() / 2;
    ASSERT_GT(half, 0u);
    ASSERT_EQ(lines.size(), 2 * half);
    const std::string chosen = ToUtf8(GetParam().chosen);
    int fonted = 0;
    for (std::size_t i = 0; i < half; ++i) {
        const ControlFontLine& before = lines[i];
        const ControlFontLine& after = lines[half + i];
        SCOPED_TRACE(before.type + " " + after.face);
        ASSERT_EQ(before.when, "before");
        ASSERT_EQ(after.when, "after");
        if (before.type == "Menu" || chosen.empty()) {
            EXPECT_EQ(after.face, before.face);
            EXPECT_EQ(after.charset, before.charset);
            EXPECT_EQ(after.size, before.size);
            continue;
        }
        ++fonted;
        EXPECT_EQ(after.face, chosen);
        EXPECT_EQ(after.charset, "128");
        EXPECT_EQ(after.size, "9");
    }
    if (!chosen.empty()) {
        EXPECT_EQ(fonted, 10) << "every control but the menu's has a font";
    }
}

// The cases leave out candidates from the front, so that each of the three is expected once, and
// the last maps none. The names given here become the suffixes of the test names.
INSTANTIATE_TEST_SUITE_P(
    Fonts, FontChoiceTest,
    ::testing::Values(FontCase{"AllThree", kCandidates, kCandidates[0]},
                      FontCase{"OnlyTheThird", {kCandidates[2]}, kCandidates[2]},
                      FontCase{"SecondAndThird", {kCandidates[1], kCandidates[2]}, kCandidates[1]},
                      FontCase{"None", {}, L""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tolvex::e2e
