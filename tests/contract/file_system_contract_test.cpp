// The file system of the system this build runs on: existence, attributes, whole-file
// reads and writes and their error codes, on real files of a folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ansi_codec.h"
#include "platform/file_system.h"
#include "tests/support/temp_folder.h"

namespace tolvex {
namespace {

// 表 and ソ: code page 932 characters whose trail byte is a backslash.
constexpr const char* kTable = "\x95\x5C";
constexpr const char* kSo = "\x83\x5C";

// GoogleTest builds a new fixture for each test, so every test starts with its own file.txt and
// sub, whatever another one wrote or changed.
class FileSystemContract : public ::testing::Test {
protected:
    FileSystemContract() {
        folder_.WriteFile(L"file.txt", "text");
        std::filesystem::create_directory(folder_.path() / L"sub");
    }

    // The name is already in ANSI bytes and is appended as it stands; only the folder's path goes
    // through the codec.
    std::string Path(const std::string& name) const {
        return codec_->ToAnsi(folder_.ModulePath()) + "\\" + name;
    }

    testing::TempFolder folder_;
    // Must stay declared before files_, whose initializer dereferences it: members are initialized
    // in the order of their declaration.
    std::unique_ptr<AnsiCodec> codec_ = MakeSystemAnsiCodec();
    std::unique_ptr<FileSystem> files_ = MakeSystemFileSystem(*codec_);
};

TEST_F(FileSystemContract, PathExistsForFilesAndFolders) {
    const struct {
        const char* name;
        bool exists;
    } cases[] = {
        {"file.txt", true}, {"sub", true}, {"missing.txt", false}, {"none\\missing.txt", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(files_->PathExists(Path(c.name)), c.exists) << c.name;
    }
    EXPECT_TRUE(files_->PathExists(codec_->ToAnsi(folder_.ModulePath())));
}

TEST_F(FileSystemContract, ReadsAttributesOfFilesAndFolders) {
    EXPECT_EQ(files_->ReadAttributes(Path("file.txt")), kFileAttributeArchive);
    const auto folder = files_->ReadAttributes(Path("sub"));
    ASSERT_TRUE(folder.has_value());
    // Only these two bits are compared: the directory bit must be set and the hidden bit clear,
    // while other bits that a system sets on a folder do not matter.
    EXPECT_EQ(*folder & (kFileAttributeDirectory | kFileAttributeHidden), kFileAttributeDirectory);
    EXPECT_FALSE(files_->ReadAttributes(Path("missing.txt")).has_value());
    EXPECT_FALSE(files_->ReadAttributes("").has_value());
}

TEST_F(FileSystemContract, WritesAttributesAsGiven) {
    const std::string file = Path("file.txt");
    // No FILE_ATTRIBUTE_NORMAL: Wine reports the archive bit for every file.
    const std::uint32_t cases[] = {
        kFileAttributeArchive | kFileAttributeHidden,
        kFileAttributeArchive | kFileAttributeReadOnly,
        kFileAttributeArchive | kFileAttributeHidden | kFileAttributeReadOnly,
        kFileAttributeArchive,
    };
    // Each round must replace the bits of the round before, not add to them: the second drops
    // hidden, and the last drops both hidden and read-only. Ending without read-only also matters
    // for cleaning up, because Windows refuses to delete a read-only file.
    for (std::uint32_t bits : cases) {
        ASSERT_TRUE(files_->WriteAttributes(file, bits)) << bits;
        EXPECT_EQ(files_->ReadAttributes(file), bits);
    }
    EXPECT_FALSE(files_->WriteAttributes(Path("missing.txt"), kFileAttributeHidden));
}

// The same read, OR and write that SetHiddenAttribute performs on the settings file.
TEST_F(FileSystemContract, HiddenBitAddsToAnArchiveFile) {
    const std::string file = Path("file.txt");
    const auto before = files_->ReadAttributes(file);
    // Stops the test when there are no attributes, so that *before below has a value.
    ASSERT_EQ(before, kFileAttributeArchive);
    ASSERT_TRUE(files_->WriteAttributes(file, *before | kFileAttributeHidden));
    EXPECT_EQ(files_->ReadAttributes(file), kFileAttributeArchive | kFileAttributeHidden);
    EXPECT_TRUE(files_->PathExists(file));
}

TEST_F(FileSystemContract, WholeFilesRoundTripTheirBytes) {
    // The explicit length carries the text past its NUL, where the constructor without a length
    // would stop after 15 bytes. The CR LF and the lone LF would both show a text mode that
    // translates line ends.
    const std::string bytes = std::string("[\x83\x81\x83\x6A]\r\nk=\x82\xA0\x95\x5C\n\0end", 18);
    const std::string file = Path("round.ini");
    ASSERT_EQ(files_->WriteAll(file, bytes), kErrorSuccess);
    std::string read;
    ASSERT_EQ(files_->ReadAll(file, read), kErrorSuccess);
    EXPECT_EQ(read, bytes);
    // Shorter than the content before it, so a write that did not truncate the file would leave
    // old bytes behind "short". The empty write after it also checks that ReadAll clears a string
    // that still holds text.
    ASSERT_EQ(files_->WriteAll(file, "short"), kErrorSuccess);
    ASSERT_EQ(files_->ReadAll(file, read), kErrorSuccess);
    EXPECT_EQ(read, "short");
    ASSERT_EQ(files_->WriteAll(file, ""), kErrorSuccess);
    ASSERT_EQ(files_->ReadAll(file, read), kErrorSuccess);
    EXPECT_EQ(read, "");
}

// A hidden file, such as a settings file written with the hide flag, is written again in
// place and stays hidden.
TEST_F(FileSystemContract, AHiddenFileIsWrittenAndKeepsItsAttributes) {
    const std::string file = Path("hidden.ini");
    ASSERT_EQ(files_->WriteAll(file, "first content"), kErrorSuccess);
    ASSERT_TRUE(files_->WriteAttributes(file, kFileAttributeArchive | kFileAttributeHidden));
    ASSERT_EQ(files_->WriteAll(file, "second"), kErrorSuccess);
    std::string read;
    ASSERT_EQ(files_->ReadAll(file, read), kErrorSuccess);
    EXPECT_EQ(read, "second");
    EXPECT_EQ(files_->ReadAttributes(file), kFileAttributeArchive | kFileAttributeHidden);
}

TEST_F(FileSystemContract, JapaneseNamesWithBackslashTrailBytes) {
    std::filesystem::create_directory(folder_.path() / u8"\u8868");
    // Below the folder this gives the bytes 95 5C 5C 83 5C and ".txt": the first and last 5C are
    // trail bytes and only the middle one separates. Code that splits at each 5C byte would look
    // for folders that do not exist.
    const std::string file = Path(std::string(kTable) + "\\" + kSo + ".txt");
    ASSERT_EQ(files_->WriteAll(file, "x"), kErrorSuccess);
    // Looks by the Unicode name and without files_, so a wrong conversion that WriteAll and
    // PathExists share cannot pass unnoticed.
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / u8"\u8868" / u8"\u30BD.txt"));
    EXPECT_TRUE(files_->PathExists(file));
    EXPECT_TRUE(files_->PathExists(Path(kTable)));
    EXPECT_EQ(files_->ReadAttributes(file), kFileAttributeArchive);
}

TEST_F(FileSystemContract, ReportsWindowsErrorCodes) {
    // A marker: it must survive all three failed reads, which shows that ReadAll leaves its output
    // alone when it fails.
    std::string read = "kept";
    EXPECT_EQ(files_->ReadAll(Path("missing.txt"), read), kErrorFileNotFound);
    // A missing folder on the way gives another code than a missing file in a folder that exists.
    EXPECT_EQ(files_->ReadAll(Path("none\\missing.txt"), read), kErrorPathNotFound);
    EXPECT_EQ(files_->ReadAll(Path("sub"), read), kErrorAccessDenied);
    EXPECT_EQ(read, "kept");
    EXPECT_EQ(files_->WriteAll(Path("none\\new.txt"), "x"), kErrorPathNotFound);
    EXPECT_EQ(files_->WriteAll(Path("sub"), "x"), kErrorAccessDenied);
}

}  // namespace
}  // namespace tolvex
