// The program folder, the settings file and the file checks.
#include <gtest/gtest.h>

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
    EXPECT_EQ(AddBackslash(L""), L"");
}

TEST(IniFilePath, IsNamedAfterTheExecutable) {
    World world;
    world.app.folder = L"D:\\Tools";
    EXPECT_EQ(IniFilePath(world.services), L"D:\\Tools\\Install.ini");
    world.app.folder = L"D:\\";
    world.app.exeBaseName = L"Setup";
    EXPECT_EQ(IniFilePath(world.services), L"D:\\Setup.ini");
}

class IniTest : public ::testing::Test {
protected:
    std::wstring Get(const std::wstring& section, const std::wstring& key,
                     const std::wstring& defaultValue) {
        return GetIniString(world.services, file, section, key, defaultValue);
    }

    World world;
    TempFolder folder;
    std::wstring file = folder.ModulePath() + L"\\Install.ini";
};

TEST_F(IniTest, GetIniStringReadsValuesDefaultsAndTheMissingKeyMarker) {
    folder.WriteFile(L"Install.ini",
                     "[Menu1]\r\nTitle=Copy path\r\nEmpty=\r\nLetter=A\r\n[Menu2]\r\nTitle=" +
                         std::string(200, 'x') +
                         "\r\n[Menu3]\r\nTitle=" + world.ansi->ToAnsi(L"パスをコピー") + "\r\n");
    struct Case {
        std::wstring section, key, defaultValue, expected;
    };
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
    file = folder.ModulePath() + L"\\Missing.ini";
    EXPECT_EQ(Get(L"Menu1", L"Title", L""), L"");
    EXPECT_EQ(Get(L"Menu1", L"Title", kMissingKeyMarker), kMissingKeyMarker);
}

TEST_F(IniTest, PutIniStringWritesAndHidesTheFile) {
    ASSERT_TRUE(PutIniString(world.services, file, L"Menu1", L"Title", L"新しい", false));
    EXPECT_EQ(Get(L"Menu1", L"Title", L""), L"新しい");
    const std::string path = world.ansi->ToAnsi(file);
    ASSERT_TRUE(world.files->WriteAttributes(path, kFileAttributeArchive));

    EXPECT_TRUE(PutIniString(world.services, file, L"Menu2", L"Title", L"x", true));

    EXPECT_EQ(world.files->ReadAttributes(path), kFileAttributeArchive | kFileAttributeHidden);
    EXPECT_EQ(Get(L"Menu1", L"Title", L""), L"新しい");
}

TEST_F(IniTest, PutIniStringReportsAFailedWrite) {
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
    folder.MakeFolder(L"Install.ini");
    EXPECT_TRUE(FileExists(world.services, folder.ModulePath() + L"\\Tolvex.Dll"));
    EXPECT_FALSE(FileExists(world.services, folder.ModulePath() + L"\\Install.ini"));
    EXPECT_TRUE(PathExists(world.services, folder.ModulePath() + L"\\Install.ini"));
    EXPECT_FALSE(FileExists(world.services, folder.ModulePath() + L"\\Tolvex.hlp"));
}

}  // namespace
}  // namespace tolvex::testing
