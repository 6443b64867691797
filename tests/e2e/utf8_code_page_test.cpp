// Install.exe where the system's code page is UTF-8 (the copy whose manifest asks for code
// page 65001): from folders that code page 932 cannot spell too, the list's captions, the
// captions and command lines it registers and the companion those lines start; and a
// settings file in code page 932, whose bytes UTF-8 reads as replacement characters.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/file_bytes.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// Bytes read as UTF-8, as the program reads a settings file without a byte-order mark
// under that code page: what forms no character becomes U+FFFD.
std::wstring ReadAsUtf8(const std::string& bytes) {
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, text.data(), size);
    return text;
}

class Utf8CodePageTest : public DialogTest {
protected:
    // The staged program replaced with its UTF-8 copy, started in the folder.
    DialogDriver StartUtf8Dialog() {
        const std::string program = ReadBytes(TestsDirectory() + L"\\" TOLVEX_UTF8_INSTALL_EXE);
        EXPECT_FALSE(program.empty()) << "the UTF-8 copy of Install.exe was not built";
        folder_.Write(L"Install.exe", program);
        return StartDialog();
    }

    // Installs all five and expects the ten keys with the captions and this folder's
    // command lines, and the first file command to start the companion.
    void ExpectInstalledWith(const DialogDriver& dialog, const std::wstring (&captions)[5]) {
        ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
        for (int command = 1; command <= 5; ++command) {
            for (const Target target : {Target::Files, Target::Folders}) {
                const std::wstring key = CommandKey(target, command);
                EXPECT_EQ(DefaultValue(key), captions[command - 1]) << command;
                EXPECT_EQ(DefaultValue(key + L"\\command"), CommandLineOf(folder_.Path(), command))
                    << command;
            }
        }
        const auto commandLine = DefaultValue(CommandKey(Target::Files, 1) + L"\\command");
        ASSERT_TRUE(commandLine.has_value());
        const std::wstring clicked = L"C:\\某フォルダ\\caf\xE9.txt";
        ASSERT_TRUE(RunForClickedPath(*commandLine, clicked)) << GetLastError();
        EXPECT_EQ(folder_.Read(L"Tolvex.args"), "1\n" + ToUtf8(clicked) + "\n");
    }
};

struct FolderCase {
    const char* name;
    std::wstring folder;
};

void PrintTo(const FolderCase& value, std::ostream* out) { *out << value.name; }

class Utf8FolderTest : public Utf8CodePageTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(Utf8FolderTest, ListsAndRegistersTheShippedCaptionsAndTheFolder) {
    folder_.MoveInto(GetParam().folder);
    const DialogDriver dialog = StartUtf8Dialog();
    ASSERT_EQ(dialog.ItemCount(), 5);
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(dialog.ItemText(index), kStagedCaptions[index]) << index;
    }
    ExpectInstalledWith(dialog, kStagedCaptions);
}

// Code page 932 spells the first folder only; UTF-8 spells all three, so the start-up
// check lets the program start from each.
INSTANTIATE_TEST_SUITE_P(Folders, Utf8FolderTest,
                         ::testing::Values(FolderCase{"Japanese", L"ツール 置き場"},
                                           FolderCase{"AccentedLetter", L"caf\xE9"},
                                           FolderCase{"BeyondBmp",
                                                      L"\x7D75\x6587\x5B57\xD83D\xDE00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Utf8CodePageTest, ACodePage932FileGivesReplacementCharactersInTheCaptions) {
    std::wstring settings;
    std::wstring garbled[5];
    for (int command = 1; command <= 5; ++command) {
        settings += L"[Menu" + std::to_wstring(command) + L"]\r\nTitle=" +
                    kStagedCaptions[command - 1] + L"\r\n";
        garbled[command - 1] = ReadAsUtf8(ToCodePage932(kStagedCaptions[command - 1]));
    }
    folder_.Write(L"Install.ini", ToCodePage932(settings));
    ASSERT_NE(garbled[1].find(L'\xFFFD'), std::wstring::npos);

    const DialogDriver dialog = StartUtf8Dialog();
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(dialog.ItemText(index), garbled[index]) << index;
    }
    ExpectInstalledWith(dialog, garbled);
}

}  // namespace
}  // namespace tolvex::e2e
