// The docs' lines for administrators, held true. The user's guide's table of keys names
// what the program writes. The deployment text's registry file, with the unpacked package's folder
// in place of the example folder and imported by regedit, registers all five commands as the
// program itself does: the program shows them installed, and its uninstall leaves none of the ten
// keys. The user's guide's reg delete lines remove them as well.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/driver/run_program.h"
#include "tests/e2e/package/package_fixture.h"

namespace tolvex::e2e {
namespace {

using enum ControlId;

// The folder that the docs' examples name, as a registry file writes it.
constexpr wchar_t kExampleFolder[] = L"C:\\\\Program Files\\\\Tolvex";

constexpr wchar_t kUserGuide[] = L"docs\\user-guide.md";
constexpr wchar_t kDeployment[] = L"docs\\deployment.md";

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(L'\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The bodies of the text's fenced blocks of that language, without the indentation of
// their fences, lines ending in CR LF.
std::vector<std::wstring> FencedBlocks(const wchar_t* doc, const std::wstring& language) {
    constexpr std::size_t kOutside = std::wstring::npos;
    std::vector<std::wstring> blocks;
    std::size_t indent = kOutside;  // of the open block's fence
    for (const std::wstring& line : Lines(FromUtf8(ReadBytes(SourceFile(doc))))) {
        const std::size_t text = std::min(line.find_first_not_of(L' '), line.size());
        const std::wstring fence = line.substr(text);
        if (indent == kOutside && fence == L"```" + language) {
            indent = text;
            blocks.emplace_back();
        } else if (indent != kOutside && fence == L"```") {
            indent = kOutside;
        } else if (indent != kOutside) {
            blocks.back() += line.substr(std::min(text, indent)) + L"\r\n";
        }
    }
    return blocks;
}

std::wstring Replaced(std::wstring text, const std::wstring& from, const std::wstring& to) {
    for (std::size_t at = text.find(from); at != std::wstring::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The deployment text's registry file for the unpacked folder, imported as regedit /S
// does it.
void ImportDocsRegistryFile() {
    const std::vector<std::wstring> blocks = FencedBlocks(kDeployment, L"reg");
    ASSERT_EQ(blocks.size(), 1u) << "the deployment text has one registry file";
    ASSERT_NE(blocks[0].find(kExampleFolder), std::wstring::npos);
    const std::wstring folder = Replaced(UnpackedFolder(), L"\\", L"\\\\");
    const std::wstring text = L"\xFEFF" + Replaced(blocks[0], kExampleFolder, folder);
    const std::wstring file = BesideUnpackedFolder(L"Tolvex.reg");
    WriteBytes(file, std::string(reinterpret_cast<const char*>(text.data()),
                                 text.size() * sizeof(wchar_t)));
    ASSERT_EQ(RunAndWait(L"regedit.exe /S \"" + file + L"\""), 0u);
}

// The cells of a table row "| a | b |", without the backticks around them.
std::vector<std::wstring> Cells(const std::wstring& row) {
    std::vector<std::wstring> cells;
    for (std::size_t start = 1, end; (end = row.find(L" |", start)) != std::wstring::npos;
         start = end + 2) {
        std::wstring cell = row.substr(start + 1, end - start - 1);
        if (cell.size() >= 2 && cell.front() == L'`' && cell.back() == L'`') {
            cell = cell.substr(1, cell.size() - 2);
        }
        cells.push_back(cell);
    }
    return cells;
}

TEST(UserGuideTable, ListsTheTenKeysWithTheValuesThatTheProgramWrites) {
    std::vector<std::vector<std::wstring>> rows;
    for (const std::wstring& line : Lines(FromUtf8(ReadBytes(SourceFile(kUserGuide))))) {
        if (line.starts_with(L"| `*\\shell") || line.starts_with(L"| `Folder\\shell")) {
            rows.push_back(Cells(line));
        }
    }
    ASSERT_EQ(rows.size(), 10u);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int command = static_cast<int>(row % 5) + 1;
        const Target target = row < 5 ? Target::Files : Target::Folders;
        EXPECT_EQ(rows[row], (std::vector<std::wstring>{
                                 CommandKey(target, command), kStagedCaptions[command - 1],
                                 CommandLineOf(L"C:\\Program Files\\Tolvex", command)}))
            << row;
    }
}

TEST(DeploymentRegistryFile, IsTheDeployFoldersRegistryFile) {
    const std::vector<std::wstring> blocks = FencedBlocks(kDeployment, L"reg");
    ASSERT_EQ(blocks.size(), 1u);
    const std::wstring text = L"\xFEFF" + blocks[0];
    EXPECT_TRUE(
        ReadBytes(UnpackedFolder() + L"\\deploy\\Tolvex.reg") ==
        std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)))
        << "deploy\\Tolvex.reg is not the deployment text's file in UTF-16LE with a byte-order "
           "mark";
}

TEST_F(PackageTest, DocsRegistryFileInstallsWhatTheProgramShowsAndRemoves) {
    ASSERT_NO_FATAL_FAILURE(ImportDocsRegistryFile());
    ExpectTheTenKeys(UnpackedFolder());

    const DialogDriver dialog = StartDialog();
    for (int index = 0; index < 5; ++index) {
        EXPECT_TRUE(dialog.Checked(index)) << index;
        EXPECT_EQ(dialog.ItemData(index), 3) << index;
    }
    EXPECT_TRUE(dialog.Enabled(comInstall1));
    ExpectSuccessBox(dialog, process_->Id(), comInstall1, kUninstalled);
    EXPECT_TRUE(NoCommandKeyLeft());
}

TEST_F(PackageTest, UserGuideRegDeleteLinesRemoveTheTenKeys) {
    ASSERT_NO_FATAL_FAILURE(ImportDocsRegistryFile());
    ExpectTheTenKeys(UnpackedFolder());

    const std::vector<std::wstring> blocks = FencedBlocks(kUserGuide, L"bat");
    ASSERT_EQ(blocks.size(), 1u) << "the user's guide has one block of reg delete lines";
    int lines = 0;
    for (std::wstring line : Lines(blocks[0])) {
        line.pop_back();  // the CR
        ASSERT_EQ(line.rfind(L"reg delete ", 0), 0u) << "not a reg delete line";
        EXPECT_EQ(RunAndWait(L"cmd.exe /c " + line), 0u);
        ++lines;
    }
    EXPECT_EQ(lines, 10);
    EXPECT_TRUE(NoCommandKeyLeft());
}

}  // namespace
}  // namespace tolvex::e2e
