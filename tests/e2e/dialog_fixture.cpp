#include "tests/e2e/dialog_fixture.h"

#include <utility>

#include "tests/e2e/driver/run_program.h"

#include <windows.h>

namespace tolvex::e2e {

// Converts in two passes, the first only measuring. The length is passed explicitly, so no
// terminating zero is counted or written; empty text gives an empty string.
std::string Encode(UINT codePage, const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(codePage, 0, text.c_str(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, text.c_str(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void ExpectSuccessBox(const DialogDriver& dialog, DWORD processId, ControlId button,
                      const std::wstring& text) {
    ExpectBoxAfterClick(dialog, processId, button, text, BoxIcon::Information);
}

void ExpectBoxAfterClick(const DialogDriver& dialog, DWORD processId, ControlId button,
                         const std::wstring& text, BoxIcon icon) {
    dialog.Click(button);
    const auto box = WaitForMessageBox(processId);
    // A failed ASSERT leaves only this function, so the caller's test goes on; it also keeps the
    // lines below from reading an empty optional.
    ASSERT_TRUE(box.has_value()) << "no message box came up";
    EXPECT_EQ(box->text, text);
    EXPECT_EQ(box->title, L"Install");
    EXPECT_EQ(box->icon, icon);
    PressOk(box->window);
    EXPECT_TRUE(WaitFor([&] { return MessageBoxes(processId).empty(); }));
    // The click's handler resumes after its box closes, so this waits for the rest of its work.
    dialog.Sync();
}

void ExpectStopBoxEndsStartUp(InstallProcess& process, const std::wstring& text) {
    const auto box = WaitForMessageBox(process.Id());
    ASSERT_TRUE(box.has_value()) << "no message box came up";
    EXPECT_EQ(box->text, text);
    EXPECT_EQ(box->title, L"Install");
    EXPECT_EQ(box->icon, BoxIcon::Error);
    EXPECT_EQ(MessageBoxes(process.Id()).size(), 1u);
    // These checks come before OK is pressed, while the open box still holds the process and its
    // hidden dialog alive.
    HWND hidden = process.DialogWindow();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(IsWindowVisible(hidden));
    EXPECT_EQ(DialogDriver(hidden, process.Id()).ItemCount(), 0);

    PressOk(box->window);
    EXPECT_TRUE(process.WaitForExit());
}

std::wstring CommandLineOf(const std::wstring& folder, int command) {
    return L"\"" + folder + L"\\Tolvex.Dll\" " + std::to_wstring(command) + L" \"%1\"";
}

void ExpectTheTenKeys(const std::wstring& folder, std::span<const std::wstring> captions) {
    ASSERT_EQ(captions.size(), 5u);
    for (int command = 1; command <= 5; ++command) {
        for (const Target target : {Target::Files, Target::Folders}) {
            const std::wstring key = CommandKey(target, command);
            EXPECT_EQ(DefaultValue(key), captions[static_cast<std::size_t>(command - 1)]) << key;
            // The value read is an optional, so a missing key compares unequal and fails the check
            // instead of throwing.
            EXPECT_EQ(DefaultValue(key + L"\\command"), CommandLineOf(folder, command)) << key;
        }
    }
}

bool RunForClickedPath(std::wstring commandLine, const std::wstring& clicked) {
    const std::size_t placeholder = commandLine.find(L"%1");
    if (placeholder == std::wstring::npos) return false;
    // Only the two characters of the placeholder go; the quotes around them stay, so a path with
    // spaces remains one argument.
    commandLine.replace(placeholder, 2, clicked);
    const StartedProgram program(std::move(commandLine));
    return program.Started() && program.WaitForEnd(10000);
}

std::string ToCodePage932(const std::wstring& text) { return Encode(932, text); }

std::string ToUtf8(const std::wstring& text) { return Encode(CP_UTF8, text); }

std::string ToUtf16LeFile(const std::wstring& text) {
    std::string bytes = "\xFF\xFE";
    for (const wchar_t c : text) {
        // Low byte first: U+3042 becomes 42 30. A surrogate pair passes through as its two units.
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

UsageBoxRun::UsageBoxRun(const std::wstring& executable)
    : program(L"\"" + executable + L"\" /?", {}, StartedProgram::Handles::None) {
    if (!program.Started()) return;
    box = WaitForMessageBox(program.Id());
    if (!box) program.Terminate();
}

}  // namespace tolvex::e2e
