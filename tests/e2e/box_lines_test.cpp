// The program's own boxes break their lines themselves, each short enough that the message
// box wraps none of it, at 96 and at 144 dpi: a box then takes as many rows on the screen
// as its text has lines, and no word is cut in two.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/file_bytes.h"
#include "tests/e2e/driver/user_setting.h"
#include "tests/support/nested_names.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// The control that a message box shows its text in.
constexpr int kBoxTextId = 0xFFFF;

int TextHeight(HWND box) {
    RECT rect{};
    GetClientRect(GetDlgItem(box, kBoxTextId), &rect);
    return rect.bottom - rect.top;
}

int LineCount(const std::wstring& text) {
    int lines = 1;
    for (std::size_t at = text.find(L"\r\n"); at != std::wstring::npos;
         at = text.find(L"\r\n", at + 2)) {
        ++lines;
    }
    return lines;
}

struct BoxCase {
    const char* name;
    // Run as Windows before 10 1903 runs it, in code page 932.
    bool legacy;
    // The settings file; the staged one when empty.
    std::string settings;
    // The folder, below one of the staged folder's, that the program starts from, made
    // from the length of the path above it; its box comes at start-up. Without one, the
    // box of ｲﾝｽﾄｰﾙ.
    std::function<std::wstring(std::size_t)> subfolder;
};

std::function<std::wstring(std::size_t)> Named(const std::wstring& name) {
    return [name](std::size_t) { return name; };
}

const BoxCase kBoxes[] = {
    // ﾃｽ in code page 932 is also UTF-8: the encoding box.
    {"Encoding", false, "[Menu1]\r\nTitle=\xC3\xBD\r\n", nullptr},
    {"IndirectString", false, "[Menu1]\r\nTitle=@x.dll,-1\r\n", nullptr},
    {"ControlCharacter", false, "[Menu1]\r\nTitle=a\tb\r\n", nullptr},
    // A right-to-left override: the box names the character and where it is.
    {"DirectionOverride", false,
     "\xEF\xBB\xBF[Menu1]\r\nTitle=ab\xE2\x80\xAE"
     "cd\r\n",
     nullptr},
    {"CaptionNotInCodePage", true, "\xEF\xBB\xBF[Menu1]\r\nTitle=caf\xC3\xA9\r\n", nullptr},
    {"PercentInFolder", false, "", Named(L"100%")},
    {"FolderNotInCodePage", true, "", Named(L"caf\xE9")},
    // A folder of 249 characters: the program's path stays within what CreateProcess
    // takes; the companion's does not fit the ANSI calls.
    {"PathTooLong", false, "",
     [](std::size_t above) { return testing::NestedNames(249 - above - 1, L'd'); }},
};

class BoxLinesTest : public DialogTest, public ::testing::WithParamInterface<DWORD> {
protected:
    BoxLinesTest() : dpi_(GetParam()) {}

    // Starts the program in the folder, named a.exe so that a long folder leaves its own
    // path within what CreateProcess takes, with the box of ｲﾝｽﾄｰﾙ or of start-up; its
    // text and the height of the rows it takes, and the box pressed away.
    std::optional<MessageBoxView> BoxOf(const BoxCase& c, StagedFolder& folder, int& height) {
        folder.Rename(L"Install.exe", L"a.exe");
        if (c.legacy) {
            folder.Write(L"a.exe", ReadBytes(TestsDirectory() + L"\\" TOLVEX_LEGACY_INSTALL_EXE));
        }
        if (!c.settings.empty()) folder.Write(L"a.ini", c.settings);
        if (c.subfolder) folder.MoveInto(c.subfolder(folder.Path().size()));
        process_ = std::make_unique<InstallProcess>(folder.FilePath(L"a.exe"));
        if (!c.subfolder) {
            HWND dialog = process_->WaitForDialog();
            if (dialog == nullptr) return std::nullopt;
            DialogDriver(dialog, process_->Id()).Click(comInstall0);
        }
        auto box = WaitForMessageBox(process_->Id());
        if (box) {
            height = TextHeight(box->window);
            PressOk(box->window);
        }
        return box;
    }

    // The height of a row: that of the one-line box of ｲﾝｽﾄｰﾙ; 0 when it did not come up.
    int RowHeight() {
        const DialogDriver dialog = StartDialog();
        dialog.Click(comInstall0);
        const auto success = WaitForMessageBox(process_->Id());
        if (!success) return 0;
        EXPECT_EQ(success->text, kInstalled);
        const int row = TextHeight(success->window);
        PressOk(success->window);
        process_.reset();
        return row;
    }

    ScopedDpi dpi_;
};

TEST_P(BoxLinesTest, EveryLineOfABoxTakesOneRow) {
    const int row = RowHeight();
    ASSERT_GT(row, 0);

    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.name);
        StagedFolder folder;
        int height = 0;
        const auto box = BoxOf(c, folder, height);
        ASSERT_TRUE(box.has_value()) << "no box came up";
        EXPECT_EQ(box->icon, BoxIcon::Error);
        EXPECT_EQ(height, LineCount(box->text) * row) << ::testing::PrintToString(box->text);
        process_.reset();
    }
}

// The usage of "/?" in its box, where nobody reads its text: started with no console and
// no standard handles, as the Explorer starts it.
TEST_P(BoxLinesTest, EveryLineOfTheUsageTakesOneRow) {
    const int row = RowHeight();
    ASSERT_GT(row, 0);

    const UsageBoxRun usage(folder_.FilePath(L"Install.exe"));
    ASSERT_TRUE(usage.box.has_value()) << "no box came up";
    EXPECT_EQ(usage.box->icon, BoxIcon::Information);
    EXPECT_GT(LineCount(usage.box->text), 20);
    EXPECT_EQ(TextHeight(usage.box->window), LineCount(usage.box->text) * row)
        << ::testing::PrintToString(usage.box->text);
    PressOk(usage.box->window);
    EXPECT_TRUE(usage.program.WaitForEnd(10000));
}

INSTANTIATE_TEST_SUITE_P(Dpi, BoxLinesTest, ::testing::Values(96, 144),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace tolvex::e2e
