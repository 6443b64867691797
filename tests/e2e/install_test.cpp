// Installing and uninstalling from the dialog: the command keys written to the
// registry, the boxes that report it, and the companion started by a command line.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// The staged captions in code page 932, the form of Install.ini that earlier packages
// shipped and that users keep.
std::string CodePage932Settings() {
    std::wstring text;
    for (int command = 1; command <= 5; ++command) {
        text += L"[Menu" + std::to_wstring(command) + L"]\r\nTitle=" +
                kStagedCaptions[command - 1] + L"\r\n";
    }
    return ToCodePage932(text);
}

TEST_F(DialogTest, InstallWritesBothKeysOfEveryCheckedCommand) {
    folder_.Write(L"Install.ini", CodePage932Settings());
    const DialogDriver dialog = StartDialog();
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    for (int command = 1; command <= 5; ++command) {
        for (Target target : {Target::Files, Target::Folders}) {
            const std::wstring key = CommandKey(target, command);
            EXPECT_EQ(DefaultValue(key), kStagedCaptions[command - 1]) << command;
            EXPECT_EQ(DefaultValue(key + L"\\command"), CommandLineOf(folder_.Path(), command))
                << command;
        }
    }
    for (int index = 0; index < 5; ++index) EXPECT_TRUE(dialog.Checked(index)) << index;
    EXPECT_TRUE(dialog.Enabled(comInstall1)) << "what was installed can be removed at once";
}

// Only commands found in the registry start checked, here items 1 and 3. Once item 3 is cleared,
// installing has to rewrite command 2, delete command 4 and leave command 1 unwritten.
TEST_F(DialogTest, InstallRemovesTheKeysOfUncheckedCommands) {
    RegisterCommand(Target::Files, 2, L"old", L"old command");
    RegisterCommand(Target::Folders, 4, L"old", L"old command");
    const DialogDriver dialog = StartDialog();
    dialog.SetChecked(3, false);
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);

    EXPECT_EQ(DefaultValue(CommandKey(Target::Files, 2)), kStagedCaptions[1]);
    // Command 2 was registered for files alone, and installing again keeps that: its file key gets
    // the new caption, but no folder key is added.
    EXPECT_FALSE(KeyExists(CommandKey(Target::Folders, 2)));
    EXPECT_FALSE(KeyExists(CommandKey(Target::Folders, 4)));
    EXPECT_FALSE(KeyExists(CommandKey(Target::Files, 1)));
}

TEST_F(DialogTest, UninstallRemovesAllKeysAndKeepsTheCheckMarks) {
    RegisterCommand(Target::Files, 1, L"old", L"old command");
    RegisterCommand(Target::Folders, 3, L"old", L"old command");
    RegisterCommand(Target::Files, 5, L"old", L"old command");
    const DialogDriver dialog = StartDialog();
    ExpectSuccessBox(dialog, process_->Id(), comInstall1, kUninstalled);

    for (int command = 1; command <= 5; ++command) {
        EXPECT_FALSE(KeyExists(CommandKey(Target::Files, command))) << command;
        EXPECT_FALSE(KeyExists(CommandKey(Target::Folders, command))) << command;
    }
    EXPECT_TRUE(dialog.Checked(0));
    EXPECT_TRUE(dialog.Checked(2));
    EXPECT_TRUE(dialog.Checked(4));
    EXPECT_FALSE(dialog.Enabled(comInstall1)) << "nothing is left to remove";
}

TEST_F(DialogTest, RegisteredCommandLineStartsTheCompanionWithItsTwoArguments) {
    const DialogDriver dialog = StartDialog();
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    const std::wstring commandLine = *DefaultValue(CommandKey(Target::Files, 4) + L"\\command");
    // The path has a space and Japanese characters, so it arrives whole only if the command line
    // passes it as one argument. The file then holds the command number and the path, on a line
    // each.
    const std::wstring clicked = L"C:\\某フォルダ\\a file.txt";
    ASSERT_TRUE(RunForClickedPath(commandLine, clicked)) << GetLastError();
    EXPECT_EQ(folder_.Read(L"Tolvex.args"), "4\n" + ToUtf8(clicked) + "\n");
}

class SpacedFolderTest : public DialogTest {
protected:
    SpacedFolderTest() : DialogTest(L" 名前 の フォルダ") {}
};

// The default value's bytes as the ANSI call reads them, with the type.
std::pair<DWORD, std::string> StoredBytes(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, ToCodePage932(path).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        // The type is 0 here, which is not REG_SZ, so a key that can't be opened fails the
        // caller's type check.
        return {};
    }
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer this call only reports the size, and the second call fills the string. The
    // size counts a stored NUL, which stays in the result so that the caller can compare it too.
    RegQueryValueExA(key, "", nullptr, &type, nullptr, &size);
    std::string bytes(size, '\0');
    RegQueryValueExA(key, "", nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size);
    RegCloseKey(key);
    bytes.resize(size);
    return {type, bytes};
}

TEST_F(SpacedFolderTest, CommandLineQuotesTheWholeProgramPath) {
    const DialogDriver dialog = StartDialog();
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    EXPECT_EQ(DefaultValue(CommandKey(Target::Folders, 4) + L"\\command"),
              CommandLineOf(folder_.Path(), 4));
    // Byte for byte: the line in code page 932, and the NUL that the registry keeps
    // because the program holds a zero byte right after the bytes it writes.
    for (const Target target : {Target::Files, Target::Folders}) {
        const auto [type, bytes] = StoredBytes(CommandKey(target, 1) + L"\\command");
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(bytes, ToCodePage932(CommandLineOf(folder_.Path(), 1)) + '\0');
        const auto [captionType, caption] = StoredBytes(CommandKey(target, 1));
        EXPECT_EQ(captionType, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(caption, ToCodePage932(kStagedCaptions[0]) + '\0');
    }
}

}  // namespace
}  // namespace tolvex::e2e
