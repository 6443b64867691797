// The UTF-16 profile read, run here against the stand-in; the Windows build also runs it
// against GetPrivateProfileStringW.
#include "tests/contract/wide_profile_contract.h"

#include <cstdint>
#include <vector>

#include "platform/portable/portable_wide_profile.h"
#include "tests/support/utf16_file.h"

namespace tolvex {
namespace {

struct WideReadCase {
    const char* name;
    // Raw bytes, so each case carries its own encoding: Utf8Mark opens with EF BB BF, while
    // CodePage932 has no mark and holds double-byte characters.
    std::string content;  // of the file; no file when empty
    std::wstring section;
    std::wstring key;
    std::wstring defaultValue;
    // Buffer length in wchar_t units, terminating NUL included: CutAtTheBuffer passes 5 and
    // expects the four characters before it.
    std::uint32_t size;
    std::wstring expected;
};

const std::vector<WideReadCase>& WideReadCases() {
    static const std::vector<WideReadCase> cases = {
        {"Utf16Whole",
         Utf16File(u"[Menu1]\r\nTitle=  カフェ caf\u00E9 \u301C \u2460 \U0001F600  \r\n"), L"Menu1",
         L"Title", L"", 256, L"カフェ caf\u00E9 \u301C \u2460 \U0001F600"},
        {"Utf8Mark", "\xEF\xBB\xBF[S]\r\nk=caf\xC3\xA9\r\n", L"S", L"k", L"", 256, L"caf\u00E9"},
        {"CodePage932", "[Menu1]\r\nTitle=\x83\x70\x83\x58\x82\xF0\x83\x52\x83\x73\x81\x5B\r\n",
         L"Menu1", L"Title", L"", 256, L"パスをコピー"},
        {"NamesWithoutCase", Utf16File(u"[x]\r\n[menu2]\r\n title = v \r\n"), L"Menu2", L"TITLE",
         L"", 256, L"v"},
        {"Quoted", Utf16File(u"[S]\r\nk=\"  \u00E9  \"\r\n"), L"S", L"k", L"", 256, L"  \u00E9  "},
        {"MissingKey", Utf16File(u"[S]\r\nk=v\r\n"), L"S", L"other", L"d\u00E9faut", 256,
         L"d\u00E9faut"},
        {"MissingFile", "", L"S", L"k", L"", 256, L""},
        {"CutAtTheBuffer", Utf16File(u"[S]\r\nk=\u00E9abcdefgh\r\n"), L"S", L"k", L"", 5,
         L"\u00E9abc"},
    };
    return cases;
}

}  // namespace

TEST_P(WideProfileContract, ReadsTheFilesOwnCharacters) {
    for (const WideReadCase& c : WideReadCases()) {
        SCOPED_TRACE(c.name);
        // Each case reads a file named after itself, so case names must stay unique and valid in a
        // file name; a repeated one would overwrite or find another case's file.
        const std::wstring name = L"wide-" + codec_->FromAnsi(c.name) + L".ini";
        if (!c.content.empty()) folder_.WriteFile(name, c.content);
        // The filler exposes a missing terminator: without a NUL, find returns npos and the
        // comparison below takes the whole buffer, '#' included.
        std::wstring buffer(c.size, L'#');
        const std::uint32_t count =
            profile_->ReadString(c.section, c.key, c.defaultValue, buffer.data(), c.size,
                                 folder_.ModulePath() + L"\\" + name);
        // The count leaves out the NUL, also when the text is cut: 4 for a size of 5.
        EXPECT_EQ(count, c.expected.size());
        EXPECT_EQ(buffer.substr(0, buffer.find(L'\0')), c.expected);
    }
}

// The factory's name becomes the test name's suffix, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Portable, WideProfileContract,
                         ::testing::Values(WideProfileFactory{
                             "Portable",
                             [](FileSystem& files, const AnsiCodec& codec) {
                                 return std::make_unique<PortableWideProfile>(files, codec);
                             }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace tolvex
