// The program folder, the settings file and the file checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/portable/utf8_codec.h"
#include "settings/add_backslash.h"
#include "settings/file_checks.h"
#include "settings/settings_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world.h"

namespace tolvex::testing {
namespace {

TEST(AddBackslash, AddsOneWhereMissing) {
    EXPECT_EQ(AddBackslash(L"D:\\Tools"), L"D:\\Tools\\");
    EXPECT_EQ(AddBackslash(L"D:\\Tools\\"), L"D:\\Tools\\");
    EXPECT_EQ(AddBackslash(L"D:\\"), L"D:\\");
    // An empty path stays empty. A lone backslash would name the root of the current drive.
    EXPECT_EQ(AddBackslash(L""), L"");
}

TEST(IniFilePath, IsNamedAfterTheExecutable) {
    World world;
    world.app.folder = L"D:\\Tools";
    // Only the folder has been set so far, so the name Install here comes from the world's default
    // exeBaseName.
    EXPECT_EQ(IniFilePath(world.services), L"D:\\Tools\\Install.ini");
    world.app.folder = L"D:\\";
    world.app.exeBaseName = L"Setup";
    EXPECT_EQ(IniFilePath(world.services), L"D:\\Setup.ini");
}

class IniTest : public ::testing::Test {
protected:
    // Reads from whatever path the member file holds at the moment of the call, so a test can
    // point it at another file by assigning to file.
    std::wstring Get(const std::wstring& section, const std::wstring& key,
                     const std::wstring& defaultValue) {
        return GetIniString(world.services, file, section, key, defaultValue);
    }

    World world;
    TempFolder folder;
    // Initialized from folder, so it must stay declared after it. The path is only composed here;
    // the file exists once a test writes it.
    std::wstring file = folder.ModulePath() + L"\\Install.ini";
};

TEST_F(IniTest, GetIniStringReadsValuesDefaultsAndTheMissingKeyMarker) {
    // WriteFile takes raw bytes. The Japanese title goes through the world's own codec, so that
    // its bytes fit the code page with which GetIniString decodes them.
    folder.WriteFile(L"Install.ini",
                     "[Menu1]\r\nTitle=Copy path\r\nEmpty=\r\nLetter=A\r\n[Menu2]\r\nTitle=" +
                         std::string(200, 'x') +
                         "\r\n[Menu3]\r\nTitle=" + world.ansi->ToAnsi(L"パスをコピー") + "\r\n");
    struct Case {
        std::wstring section, key, defaultValue, expected;
    };
    // The marker passed as the default tells a missing key from an empty value: Missing gives the
    // marker back, while Empty, which is present without text, gives an empty string. The title of
    // 200 letters comes back as its first 127.
    const std::vector<Case> cases = {
        {L"Menu1", L"Title", L"", L"Copy path"},
        {L"Menu1", L"Missing", L"", L""},
        {L"Menu1", L"Missing", L"fallback", L"fallback"},
        {L"Menu1", L"Missing", kMissingKeyMarker, kMissingKeyMarker},
        {L"Menu9", L"Title", kMissingKeyMarker, kMissingKeyMarker},
        {L"Menu1", L"Letter", kMissingKeyMarker, L"A"},
        {L"Menu1", L"Empty", kMissingKeyMarker, L""},
        {L"Menu1", L"Title", kMissingKeyMarker, L"Copy path"},
        {L"Menu2", L"Title", L"", std::wstring(127, L'x')},
        {L"Menu3", L"Title", L"", L"パスをコピー"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get(c.section, c.key, c.defaultValue), c.expected) << c.section << c.key;
    }
    // A file that does not exist reads like a missing key: the default comes back, be it empty or
    // the marker.
    file = folder.ModulePath() + L"\\Missing.ini";
    EXPECT_EQ(Get(L"Menu1", L"Title", L""), L"");
    EXPECT_EQ(Get(L"Menu1", L"Title", kMissingKeyMarker), kMissingKeyMarker);
}

// A caption cut at 127 bytes in the program's code page never ends in half a character:
// the character that the cut would halve is left out. A blank that the file has at the
// cut stays.
TEST(GetIniStringCut, LeavesOutACharacterThatTheCutHalved) {
    const std::string x125(125, 'x');
    struct Case {
        bool utf8;
        std::string value;  // the file's bytes, UTF-8 or code page 932
        std::wstring expected;
    };
    const std::vector<Case> cases = {
        {true, x125 + "\xE3\x81\x82", std::wstring(125, L'x')},
        {true, x125.substr(1) + "\xF0\xA0\xAE\xB7", std::wstring(124, L'x')},
        {true, x125 + "\xC3\xA9", std::wstring(125, L'x') + L"\xE9"},
        {true, x125.substr(1) + "\xE3\x81\x82z", std::wstring(124, L'x') + L"あ"},
        {true, x125 + "  z", std::wstring(125, L'x') + L"  "},
        {false, x125 + "x\x82\xA0", std::wstring(126, L'x')},
        {false, x125 + "\x82\xA0z", std::wstring(125, L'x') + L"あ"},
        {false, x125 + "x z", std::wstring(126, L'x') + L" "},
    };
    for (const Case& c : cases) {
        World world(c.utf8 ? MakeUtf8AnsiCodec() : MakeSystemAnsiCodec());
        const TempFolder folder;
        folder.WriteFile(L"Install.ini", (c.utf8 ? "\xEF\xBB\xBF" : "") +
                                             std::string("[Menu1]\r\nTitle=") + c.value + "\r\n");
        EXPECT_EQ(GetIniString(world.services, folder.ModulePath() + L"\\Install.ini", L"Menu1",
                               L"Title", L""),
                  c.expected)
            << c.value;
    }
}

TEST_F(IniTest, PutIniStringWritesAndHidesTheFile) {
    ASSERT_TRUE(PutIniString(world.services, file, L"Menu1", L"Title", L"新しい", false));
    EXPECT_EQ(Get(L"Menu1", L"Title", L""), L"新しい");
    const std::string path = world.ansi->ToAnsi(file);
    // Leaves the archive bit as the only attribute, so that the check after the second write can
    // tell a bit added from attributes replaced.
    ASSERT_TRUE(world.files->WriteAttributes(path, kFileAttributeArchive));

    EXPECT_TRUE(PutIniString(world.services, file, L"Menu2", L"Title", L"x", true));

    // Hiding adds its bit to the ones that are there. The title of Menu1 must also outlive a write
    // to another section.
    EXPECT_EQ(world.files->ReadAttributes(path), kFileAttributeArchive | kFileAttributeHidden);
    EXPECT_EQ(Get(L"Menu1", L"Title", L""), L"新しい");
}

TEST_F(IniTest, PutIniStringReportsAFailedWrite) {
    // The parent folder is absent, so the file cannot be created. The request to hide it must not
    // turn the failed write into a success.
    const std::wstring unwritable = folder.ModulePath() + L"\\NoSuchFolder\\Install.ini";
    EXPECT_FALSE(PutIniString(world.services, unwritable, L"S", L"K", L"V", true));
}

TEST_F(IniTest, PathExistsForFilesAndFolders) {
    folder.WriteFile(L"Tolvex.Dll", "MZ");
    EXPECT_TRUE(PathExists(world.services, folder.ModulePath() + L"\\Tolvex.Dll"));
    EXPECT_TRUE(PathExists(world.services, folder.ModulePath()));
    EXPECT_FALSE(PathExists(world.services, folder.ModulePath() + L"\\Install.ini"));
}

TEST_F(IniTest, FileExistsForFilesOnly) {
    folder.WriteFile(L"Tolvex.Dll", "MZ");
    // A folder that bears the settings file's name separates the two checks: PathExists accepts
    // it, FileExists does not.
    folder.MakeFolder(L"Install.ini");
    EXPECT_TRUE(FileExists(world.services, folder.ModulePath() + L"\\Tolvex.Dll"));
    EXPECT_FALSE(FileExists(world.services, folder.ModulePath() + L"\\Install.ini"));
    EXPECT_TRUE(PathExists(world.services, folder.ModulePath() + L"\\Install.ini"));
    EXPECT_FALSE(FileExists(world.services, folder.ModulePath() + L"\\Tolvex.hlp"));
}

}  // namespace
}  // namespace tolvex::testing
