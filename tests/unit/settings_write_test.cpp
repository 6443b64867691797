// PutIniString writes the one value into the settings file in the encoding the file was
// read in, every other byte as it was, whatever code page the program runs in; a file
// whose encoding cannot be told, or a value that its encoding cannot hold, is refused
// with nothing written.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/portable/utf8_codec.h"
#include "settings/settings_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/utf16_file.h"
#include "tests/support/world.h"

namespace tolvex::testing {
namespace {

// Code page 932: ロングパス, コピー, and ｶﾅ.
constexpr const char* kLongPath = "\x83\x8D\x83\x93\x83\x4F\x83\x70\x83\x58";
constexpr const char* kCopy = "\x83\x52\x83\x73\x81\x5B";
constexpr const char* kHalfWidth = "\xB6\xC5";

std::string Menus(const std::string& third) {
    return std::string("[Menu1]\r\nTitle=") + kLongPath + "\r\n[Menu2]\r\nTitle=" + kHalfWidth +
           "\r\n[Menu3]\r\nTitle=" + third + "\r\n";
}

struct WriteCase {
    const char* name;
    // The file's bytes before; no file when no value.
    std::optional<std::string> before;
    std::wstring value;
    // The file's bytes after; no value when the write is refused and nothing is written.
    std::optional<std::string> after;
};

const WriteCase kCases[] = {
    {"CodePage932KeepsTheOtherCaptions", Menus("old"), L"abc", Menus("abc")},
    {"CodePage932TakesJapanese", Menus("old"), L"コピー", Menus(kCopy)},
    {"CodePage932AddsTheKey", std::string("[Menu3]\r\nOther=") + kLongPath + "\r\n", L"コピー",
     std::string("[Menu3]\r\nOther=") + kLongPath + "\r\nTitle=" + kCopy + "\r\n"},
    {"Utf16Le", Utf16File(u"[Menu3]\r\nTitle=\u30ED\r\n[x]\r\n", false), L"caf\xE9 \U00020BB7",
     Utf16File(u"[Menu3]\r\nTitle=caf\u00E9 \U00020BB7\r\n[x]\r\n", false)},
    {"Utf16Be", Utf16File(u"[Menu3]\r\nTitle=\u30ED\r\n", true), L"\x30B3",
     Utf16File(u"[Menu3]\r\nTitle=\u30B3\r\n", true)},
    {"Utf8Marked", "\xEF\xBB\xBF[Menu3]\r\nTitle=caf\xC3\xA9\r\n", L"\x30ED\xE9",
     "\xEF\xBB\xBF[Menu3]\r\nTitle=\xE3\x83\xAD\xC3\xA9\r\n"},
    // ロング: UTF-8 of two kana or more, which no other reading takes.
    {"Utf8WithoutMark", "[Menu1]\r\nTitle=\xE3\x83\xAD\xE3\x83\xB3\xE3\x82\xB0\r\n", L"\x30B3",
     "[Menu1]\r\nTitle=\xE3\x83\xAD\xE3\x83\xB3\xE3\x82\xB0\r\n[Menu3]\r\nTitle=\xE3\x82\xB3\r\n"},
    // ASCII alone, or no file, is written in the system's code page, as the platform does.
    {"AsciiTakesTheCodePage", "[Menu3]\r\nTitle=old", L"コピー",
     std::string("[Menu3]\r\nTitle=") + kCopy},
    {"NewFileInTheCodePage", std::nullopt, L"コピー",
     std::string("[Menu3]\r\nTitle=") + kCopy + "\r\n"},
    {"NotInTheCodePage", Menus("old"), L"caf\xE9", std::nullopt},
    {"NotInTheCodePageOfAnAsciiFile", "[Menu3]\r\nTitle=old\r\n", L"\x4E02", std::nullopt},
    // ﾃｽ in code page 932 is C3 BD, valid UTF-8: the file would read as UTF-8, as ý.
    {"WouldReadAsUtf8", "[Menu3]\r\nTitle=old\r\n", L"\xFF83\xFF7D", std::nullopt},
    {"AmbiguousFile", "[Menu1]\r\nTitle=\xC3\xBD\r\n", L"abc", std::nullopt},
    {"UnreadableFile", "[Menu1]\r\nTitle=\x83\x8D\x83\r\n", L"abc", std::nullopt},
    // Refused too where the bytes that form no character are the value to be replaced.
    {"UnreadableValue", "[Menu3]\r\nTitle=\x85\x40", L"abc", std::nullopt},
    {"OddUtf16File", Utf16File(u"[Menu3]\r\nTitle=a", false) + "A", L"abc", std::nullopt},
};

std::optional<std::string> FileBytes(const TempFolder& folder) {
    std::ifstream in(folder.path() / "Install.ini", std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SettingsWriteTest : public ::testing::TestWithParam<bool> {};

TEST_P(SettingsWriteTest, WritesTheValueInTheFilesOwnEncoding) {
    for (const WriteCase& c : kCases) {
        SCOPED_TRACE(c.name);
        World world(GetParam() ? MakeUtf8AnsiCodec() : MakeSystemAnsiCodec());
        const TempFolder folder;
        if (c.before) folder.WriteFile(L"Install.ini", *c.before);
        const bool written = PutIniString(world.services, folder.ModulePath() + L"\\Install.ini",
                                          L"Menu3", L"Title", c.value, false);
        EXPECT_EQ(written, c.after.has_value());
        EXPECT_EQ(FileBytes(folder), c.after ? c.after : c.before);
    }
}

INSTANTIATE_TEST_SUITE_P(ProcessCodePage, SettingsWriteTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Utf8" : "CodePage932"; });

// A code-page-932 file, as the program's earlier versions wrote it, stays in 932 on a
// system of another code page: in 1252 コピー has no bytes at all.
TEST(SettingsWrite, ACodePage932FileOnAnotherSystemIsWrittenIn932) {
    World world;
    world.system.ansiCodePage = 1252;
    const TempFolder folder;
    folder.WriteFile(L"Install.ini", Menus("old"));
    EXPECT_TRUE(PutIniString(world.services, folder.ModulePath() + L"\\Install.ini", L"Menu3",
                             L"Title", L"コピー", false));
    EXPECT_EQ(FileBytes(folder), Menus(kCopy));
}

TEST(SettingsWrite, AHiddenFileIsWrittenAgain) {
    World world;
    const TempFolder folder;
    const std::wstring file = folder.ModulePath() + L"\\Install.ini";
    ASSERT_TRUE(PutIniString(world.services, file, L"Menu1", L"Title", L"a", true));
    ASSERT_TRUE(PutIniString(world.services, file, L"Menu1", L"Title", L"b", true));
    EXPECT_EQ(GetIniString(world.services, file, L"Menu1", L"Title", L""), L"b");
    EXPECT_EQ(world.files->ReadAttributes(world.ansi->ToAnsi(file)),
              kFileAttributeArchive | kFileAttributeHidden);
}

// Callers cut a converted buffer that may hold no NUL: it then comes whole.
TEST(IniCutAtNull, GivesTheTextBeforeTheFirstNulOrTheWholeText) {
    EXPECT_EQ(IniCutAtNull(std::wstring(L"ab\0cd\0", 6)), L"ab");
    EXPECT_EQ(IniCutAtNull(std::wstring(L"\0ab", 3)), L"");
    EXPECT_EQ(IniCutAtNull(L"abc"), L"abc");
    EXPECT_EQ(IniCutAtNull(L""), L"");
}

}  // namespace
}  // namespace tolvex::testing
