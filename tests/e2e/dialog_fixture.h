// The frame of every end-to-end test: a staged folder of its own, no command keys in
// the registry before and after, and the program started from that folder.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/driver/command_keys.h"
#include "tests/e2e/driver/dialog_driver.h"
#include "tests/e2e/driver/install_process.h"
#include "tests/e2e/driver/message_box.h"
#include "tests/e2e/driver/run_program.h"
#include "tests/e2e/driver/staged_folder.h"
#include "tests/e2e/driver/wait.h"

#include <windows.h>

namespace tolvex::e2e {

class DialogTest : public ::testing::Test {
protected:
    // The staged folder's name ends with the suffix.
    explicit DialogTest(const std::wstring& folderSuffix = L"") : folder_(folderSuffix) {}

    void SetUp() override { RemoveAllCommandKeys(); }
    void TearDown() override {
        process_.reset();
        RemoveAllCommandKeys();
    }

    InstallProcess& Start(const std::wstring& executable = L"Install.exe",
                          const std::wstring& arguments = L"") {
        process_ = std::make_unique<InstallProcess>(folder_.FilePath(executable), arguments);
        return *process_;
    }
    // Starts the program and waits for its dialog; the test fails if none comes up.
    DialogDriver StartDialog(const std::wstring& executable = L"Install.exe",
                             const std::wstring& arguments = L"") {
        HWND dialog = Start(executable, arguments).WaitForDialog();
        EXPECT_NE(dialog, nullptr) << "the dialog did not come up";
        return DialogDriver(dialog, process_->Id());
    }

    StagedFolder folder_;
    std::unique_ptr<InstallProcess> process_;
};

// Clicks the button and expects one information box with the text; presses its OK.
void ExpectSuccessBox(const DialogDriver& dialog, DWORD processId, ControlId button,
                      const std::wstring& text);
// Clicks the button and expects one box with the text and the icon; presses its OK.
void ExpectBoxAfterClick(const DialogDriver& dialog, DWORD processId, ControlId button,
                         const std::wstring& text, BoxIcon icon);

// Expects start-up to end with one stop box of the text, the dialog never shown and its
// list never filled; presses the box's OK and waits for the program to end.
void ExpectStopBoxEndsStartUp(InstallProcess& process, const std::wstring& text);

// The command line that installing writes for the command of a program folder.
std::wstring CommandLineOf(const std::wstring& folder, int command);

// Runs a registered command line as the Explorer does for the clicked path; true when
// the program started and ended in time.
bool RunForClickedPath(std::wstring commandLine, const std::wstring& clicked);

// The program started with "/?" as the Explorer or a shortcut starts it, with no console
// and no standard handles, and its box once that is up: none when it does not come up in
// time, and the program is then stopped.
struct UsageBoxRun {
    explicit UsageBoxRun(const std::wstring& executable);

    StartedProgram program;
    std::optional<MessageBoxView> box;
};

inline constexpr wchar_t kInstalled[] = L"インストールに成功しました！";
inline constexpr wchar_t kUninstalled[] = L"アンインストールに成功しました！";

// The text in the code page, as Windows converts it: a character that the code page lacks
// becomes "?".
std::string Encode(UINT codePage, const std::wstring& text);
// The text in code page 932, as the settings file holds it.
std::string ToCodePage932(const std::wstring& text);
std::string ToUtf8(const std::wstring& text);
// The text as a settings file in UTF-16 LE behind its byte-order mark, as Notepad saves
// "Unicode" and as the package ships Install.ini.
std::string ToUtf16LeFile(const std::wstring& text);

// The captions of the staged settings file.
inline const std::wstring kStagedCaptions[] = {L"ロングファイル名をコピー", L"ロングパス名をコピー",
                                               L"DOSファイル名をコピー", L"DOSパス名をコピー",
                                               L"詳細情報をコピー"};

// Expects each of the ten command keys to hold its command's caption, of the five given,
// and the command line of the program folder.
void ExpectTheTenKeys(const std::wstring& folder,
                      std::span<const std::wstring> captions = kStagedCaptions);

}  // namespace tolvex::e2e
