// Whole text files on the real file system, and the attribute check of paths.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/file_attr.h"
#include "common/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world.h"
#include "tests/unit/support_mods.h"

namespace tolvex::testing {
namespace {

// Runs the text file functions and the attribute check against real files in a temporary folder,
// through the services of a World. Reading is tested from raw bytes put down by the folder, and
// writing by raw bytes read back with a plain stream, so that the two conversions cannot hide each
// other's errors. The last tests look at paths only, and one of them replaces the file system with
// one that throws.
class TextFileTest : public ::testing::Test {
protected:
    // The name may itself hold a folder, as nofolder\file.txt does below.
    std::wstring PathOf(const std::wstring& name) const {
        return folder.ModulePath() + L"\\" + name;
    }
    // Binary mode keeps CR LF as two bytes on Windows too. A file that cannot be opened gives the
    // empty string as well.
    std::string BytesOf(const std::wstring& name) const {
        std::ifstream in(folder.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    World world;
    const Services& services = world.services;
    TempFolder folder;
};

TEST_F(TextFileTest, ReadTextFileJoinsTheLinesWithCrLf) {
    struct Case {
        std::string bytes;
        std::wstring text;
    };
    // CR ends a line and takes an LF right behind it along, while an LF elsewhere stays in the
    // text. CR LF stands only between lines, so the last line end is dropped: "one\r\n\r\n" is the
    // lines "one" and "", which give "one\r\n".
    const std::vector<Case> cases = {
        {"", L""},
        {"\r\n", L""},
        {"\r", L""},
        {"one", L"one"},
        {"one\r\n", L"one"},
        {"one\r\ntwo", L"one\r\ntwo"},
        {"one\r\ntwo\r\n", L"one\r\ntwo"},
        {"one\rtwo\r", L"one\r\ntwo"},
        {"one\ntwo\n", L"one\ntwo\n"},
        {"a\n\rb", L"a\n\r\nb"},
        {"one\r\n\r\n", L"one\r\n"},
        {"\r\n\r\nx", L"\r\n\r\nx"},
        // 表 and ソ end in the byte of a backslash, 日本語 in code page 932.
        {"\x93\xFA\x96\x7B\x8C\xEA\r\n\x95\x5C\x83\x5C", L"日本語\r\n表ソ"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::wstring name = L"case" + std::to_wstring(i) + L".txt";
        folder.WriteFile(name, cases[i].bytes);
        // The index names the case, since the texts hold line breaks.
        EXPECT_EQ(ReadTextFile(services, PathOf(name)), cases[i].text) << "case " << i;
    }
}

TEST_F(TextFileTest, WriteTextFileWritesTheTextInTheCodePage) {
    const std::wstring path = PathOf(L"out.txt");

    WriteTextFile(services, path, L"日本語\r\nabc");
    // Three characters of two bytes each, then the line break as it was given, with no mark in
    // front and no line end added.
    EXPECT_EQ(BytesOf(L"out.txt"), "\x93\xFA\x96\x7B\x8C\xEA\r\nabc");
    EXPECT_EQ(ReadTextFile(services, path), L"日本語\r\nabc");

    // A shorter text over a longer one: nothing of the old content may stay behind.
    WriteTextFile(services, path, L"x");
    EXPECT_EQ(BytesOf(L"out.txt"), "x");
    WriteTextFile(services, path, L"");
    EXPECT_EQ(BytesOf(L"out.txt"), "");
}

TEST_F(TextFileTest, FileErrorsPassToTheCallerWithCodeAndPath) {
    const std::wstring missingFile = PathOf(L"missing.txt");
    const std::wstring inMissingFolder = PathOf(L"nofolder\\file.txt");
    struct Case {
        std::function<void()> call;
        ErrorCode code;
        std::wstring path;
    };
    // A missing name in an existing folder and a missing folder have different codes, and the path
    // must come back as it was passed in.
    const std::vector<Case> cases = {
        {[&] { ReadTextFile(services, missingFile); }, kErrorFileNotFound, missingFile},
        {[&] { ReadTextFile(services, inMissingFolder); }, kErrorPathNotFound, inMissingFolder},
        {[&] { WriteTextFile(services, inMissingFolder, L"x"); }, kErrorPathNotFound,
         inMissingFolder},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call returned without throwing.
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const FileError& error) {
            EXPECT_EQ(error.code(), c.code) << c.path;
            EXPECT_EQ(error.path(), c.path);
        }
    }
    // The failed write must not have created the folder on its way.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nofolder"));
}

TEST_F(TextFileTest, ExistsByAttrFindsFilesAndFolders) {
    folder.WriteFile(L"file.txt", "x");
    std::filesystem::create_directory(folder.path() / "sub");

    EXPECT_TRUE(ExistsByAttr(services, PathOf(L"file.txt")));
    EXPECT_TRUE(ExistsByAttr(services, PathOf(L"sub")));
    EXPECT_TRUE(ExistsByAttr(services, folder.ModulePath()));
    EXPECT_FALSE(ExistsByAttr(services, PathOf(L"missing.txt")));
    EXPECT_FALSE(ExistsByAttr(services, L""));
}

TEST_F(TextFileTest, ExistsByAttrFindsHiddenFiles) {
    folder.WriteFile(L"hidden.txt", "x");
    // The file system takes the path as bytes of the code page.
    const std::string path = world.ansi->ToAnsi(PathOf(L"hidden.txt"));
    if (!world.files->WriteAttributes(path, kFileAttributeHidden)) {
        GTEST_SKIP() << "this file system keeps no hidden attribute";
    }

    EXPECT_TRUE(ExistsByAttr(services, PathOf(L"hidden.txt")));
}

TEST_F(TextFileTest, ExistsByAttrAnswersFalseWhenTheFileSystemThrows) {
    ThrowingFileSystem throwing;
    const Services failing{world.registry, throwing,  *world.ansi,  *world.numbers,
                           world.system,   world.app, world.toolkit};
    EXPECT_FALSE(ExistsByAttr(failing, folder.ModulePath()));
}

}  // namespace
}  // namespace tolvex::testing
