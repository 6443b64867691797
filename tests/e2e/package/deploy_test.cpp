// The deploy folder's scripts as a software deployment runs them: Wine's cmd starts them
// from the unpacked package, whose path has spaces and Japanese characters, with
// "Program Files" on the usual drive and on another one. install.cmd copies the package
// and writes the ten keys; uninstall.cmd removes them and the folder, twice in a row;
// then the dialog shows nothing installed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/driver/run_program.h"
#include "tests/e2e/package/package_fixture.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// Runs one of the deploy folder's scripts with cmd, as a deployment tool does.
DWORD RunDeployScript(const std::wstring& name) {
    return RunAndWait(L"cmd.exe /c \"\"" + UnpackedFolder() + L"\\deploy\\" + name + L"\"\"");
}

bool FolderExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CheckKeyLeft() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Tolvex.Install.check", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

// "Program Files" for the scripts, as the environment names it, while the holder lives.
class ProgramFilesAt {
public:
    explicit ProgramFilesAt(const std::wstring& folder) {
        for (const wchar_t* name : kNames) {
            wchar_t value[MAX_PATH] = L"";
            GetEnvironmentVariableW(name, value, MAX_PATH);
            saved_.emplace_back(value);
            if (!folder.empty()) SetEnvironmentVariableW(name, folder.c_str());
        }
        wchar_t value[MAX_PATH] = L"";
        GetEnvironmentVariableW(L"ProgramW6432", value, MAX_PATH);
        folder_ = value;
    }
    ProgramFilesAt(const ProgramFilesAt&) = delete;
    ProgramFilesAt& operator=(const ProgramFilesAt&) = delete;
    ~ProgramFilesAt() {
        for (std::size_t index = 0; index < saved_.size(); ++index) {
            SetEnvironmentVariableW(kNames[index], saved_[index].c_str());
        }
    }

    std::wstring Tolvex() const { return folder_ + L"\\Tolvex"; }

private:
    static constexpr const wchar_t* kNames[] = {L"ProgramFiles", L"ProgramW6432"};
    std::vector<std::wstring> saved_;
    std::wstring folder_;
};

class DeployTest : public PackageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeployTest, InstallsTheCopyAndUninstallsItTwice) {
    // The other drive: the build tree, which Wine reaches as Z:.
    CreateDirectoryW(BesideUnpackedFolder(L"Programme Z").c_str(), nullptr);
    const ProgramFilesAt programs(GetParam() ? BesideUnpackedFolder(L"Programme Z") : L"");
    const std::wstring target = programs.Tolvex();
    ASSERT_EQ(target.size() > 2 && target[0] == L'Z', GetParam()) << target;

    ASSERT_EQ(RunDeployScript(L"install.cmd"), 0u);
    ExpectTheTenKeysOfTheProgram(target);
    EXPECT_FALSE(CheckKeyLeft());
    EXPECT_EQ(FileNames(target),
              (std::vector<std::wstring>{L"Install.exe", L"Install.ini", L"LICENSE.txt",
                                         L"ReadMe.txt", L"Tolvex.Dll"}));
    EXPECT_EQ(FileNames(target + L"\\deploy"),
              (std::vector<std::wstring>{L"Tolvex.reg", L"install.cmd", L"uninstall.cmd"}));
    for (const wchar_t* name : {L"\\Install.exe", L"\\Tolvex.Dll", L"\\deploy\\Tolvex.reg"}) {
        EXPECT_TRUE(ReadBytes(target + name) == ReadBytes(UnpackedFolder() + name)) << name;
    }

    EXPECT_EQ(RunDeployScript(L"uninstall.cmd"), 0u);
    EXPECT_TRUE(NoCommandKeyLeft());
    EXPECT_FALSE(FolderExists(target));
    EXPECT_EQ(RunDeployScript(L"uninstall.cmd"), 0u) << "with nothing left to remove";

    const DialogDriver dialog = StartDialog();
    ASSERT_EQ(dialog.ItemCount(), 5);
    // As on a machine that never had the commands: all five offered, nothing to uninstall.
    for (int index = 0; index < 5; ++index) EXPECT_TRUE(dialog.Checked(index)) << index;
    EXPECT_FALSE(dialog.Enabled(comInstall1));
}

INSTANTIATE_TEST_SUITE_P(ProgramFiles, DeployTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OtherDrive" : "Usual"; });

TEST_F(PackageTest, InstallWithoutTheCompanionChangesNothing) {
    const std::wstring companion = UnpackedFolder() + L"\\Tolvex.Dll";
    const std::wstring aside = BesideUnpackedFolder(L"Tolvex.Dll.aside");
    ASSERT_TRUE(MoveFileExW(companion.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING));
    const ProgramFilesAt programs(L"");
    const DWORD exitCode = RunDeployScript(L"install.cmd");
    MoveFileExW(aside.c_str(), companion.c_str(), MOVEFILE_REPLACE_EXISTING);

    EXPECT_EQ(exitCode, 1u);
    EXPECT_TRUE(NoCommandKeyLeft());
    EXPECT_FALSE(FolderExists(programs.Tolvex()));
}

}  // namespace
}  // namespace tolvex::e2e
