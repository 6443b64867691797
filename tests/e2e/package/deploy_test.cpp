// The deploy folder's scripts as a software deployment runs them: Wine's cmd starts them
// from the unpacked package, whose path has spaces and Japanese characters, and from
// copies of it in folders with '&', '^', '!' and "(x86)" in their names and other
// captions in Install.ini, with "Program Files" on the usual drive and in such a folder on
// another one. install.cmd copies the package and runs the copy's "Install.exe /install",
// twice; uninstall.cmd removes the keys and the folder, twice in a row; then the dialog
// shows nothing installed.
#include <map>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win32/scoped_win32.h"
#include "tests/e2e/driver/run_program.h"
#include "tests/e2e/package/package_fixture.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

bool FolderExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Copies the folder with everything in it into a new folder of that path.
void CopyFolder(const std::wstring& from, const std::wstring& to) {
    CreateDirectoryW(to.c_str(), nullptr);
    WIN32_FIND_DATAW found{};
    const ScopedFind search(FindFirstFileW((from + L"\\*").c_str(), &found));
    if (!search) return;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            CopyFolder(from + L"\\" + name, to + L"\\" + name);
        } else {
            CopyFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str(), FALSE);
        }
    } while (FindNextFileW(search.Get(), &found));
}

void RemoveFolder(const std::wstring& folder) {
    RunAndWait(L"cmd.exe /c rd /s /q \"" + folder + L"\"");
}

// The settings file in UTF-16 LE behind its byte-order mark, as Notepad saves it.
std::string SettingsFileOf(const std::vector<std::wstring>& captions) {
    std::wstring text = L"\xFEFF";
    for (std::size_t index = 0; index < captions.size(); ++index) {
        text += L"[Menu" + std::to_wstring(index + 1) + L"]\r\nTitle=" + captions[index] + L"\r\n";
    }
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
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

struct DeployCase {
    const char* name;
    // The package is copied into a folder of this name beside the unpacked one; empty: the
    // unpacked folder itself.
    std::wstring packageFolder;
    // "Program Files" in a folder of this name beside the unpacked one, on the drive that
    // Wine reaches the build tree as (Z:); empty: the usual one.
    std::wstring programFiles;
    // The name is filled up with letters to a path of this length, if it is longer.
    std::size_t programFilesPathLength = 0;
    bool otherCaptions;
};

void PrintTo(const DeployCase& value, std::ostream* out) { *out << value.name; }

const std::vector<std::wstring> kOtherCaptions = {L"長い名前 & コピー", L"パス ^ 100%",
                                                  L"DOS! 名前", L"(x86) パス", L"詳細 ^&!"};

class DeployTest : public PackageTest, public ::testing::WithParamInterface<DeployCase> {
protected:
    void TearDown() override {
        if (!GetParam().packageFolder.empty()) {
            RemoveFolder(BesideUnpackedFolder(GetParam().packageFolder));
        }
        PackageTest::TearDown();
    }

    // The package folder of the case, made ready.
    std::wstring PackageFolder() {
        if (GetParam().packageFolder.empty()) return UnpackedFolder();
        std::wstring folder = BesideUnpackedFolder(GetParam().packageFolder);
        RemoveFolder(folder);
        CopyFolder(UnpackedFolder(), folder);
        if (GetParam().otherCaptions) {
            WriteBytes(folder + L"\\Install.ini", SettingsFileOf(kOtherCaptions));
        }
        return folder;
    }
    std::wstring ProgramsFolder() const {
        if (GetParam().programFiles.empty()) return L"";
        std::wstring folder = BesideUnpackedFolder(GetParam().programFiles);
        if (folder.size() < GetParam().programFilesPathLength) {
            folder.append(GetParam().programFilesPathLength - folder.size(), L'p');
        }
        return folder;
    }
    std::span<const std::wstring> Captions() const {
        if (GetParam().otherCaptions) return kOtherCaptions;
        return kStagedCaptions;
    }
};

// Runs one of the deploy folder's scripts with cmd, as a deployment tool does.
DWORD RunDeployScript(const std::wstring& package, const std::wstring& name,
                      const std::wstring& arguments = L"") {
    return RunAndWait(L"cmd.exe /c \"\"" + package + L"\\deploy\\" + name + L"\"" + arguments +
                      L"\"");
}

struct ScriptRun {
    DWORD exitCode;
    std::wstring output;  // what the script and the programs that it ran wrote
};

// Runs the script with cmd, its output going into a file beside the unpacked folder.
ScriptRun RunScript(const std::wstring& script) {
    const std::wstring said = BesideUnpackedFolder(L"script said.txt");
    const DWORD exitCode = RunAndWait(L"cmd.exe /c \"\"" + script + L"\" > \"" + said + L"\"\"");
    return {exitCode, FromUtf8(ReadBytes(said))};
}

TEST_P(DeployTest, InstallsTheCopyTwiceAndUninstallsItTwice) {
    const std::wstring package = PackageFolder();
    const std::wstring programsFolder = ProgramsFolder();
    if (!programsFolder.empty()) CreateDirectoryW(programsFolder.c_str(), nullptr);
    const ProgramFilesAt programs(programsFolder);
    const std::wstring target = programs.Tolvex();
    ASSERT_EQ(target[0] == L'Z', !programsFolder.empty()) << target;
    if (GetParam().programFilesPathLength != 0) {
        ASSERT_EQ(programsFolder.size(), GetParam().programFilesPathLength);
    }

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(RunDeployScript(package, L"install.cmd"), 0u);
        ExpectTheTenKeys(target, Captions());
    }
    EXPECT_EQ(FileNames(target),
              (std::vector<std::wstring>{L"CHANGELOG.md", L"Install.exe", L"Install.ini",
                                         L"LICENSE.txt", L"ReadMe.txt", L"Tolvex.Dll"}));
    EXPECT_EQ(FileNames(target + L"\\deploy"),
              (std::vector<std::wstring>{L"ReadMe.txt", L"Tolvex.reg", L"install.cmd",
                                         L"uninstall.cmd"}));
    for (const wchar_t* name : {L"\\Install.exe", L"\\Install.ini", L"\\deploy\\Tolvex.reg"}) {
        EXPECT_TRUE(ReadBytes(target + name) == ReadBytes(package + name)) << name;
    }

    EXPECT_EQ(RunDeployScript(package, L"uninstall.cmd"), 0u);
    EXPECT_TRUE(NoCommandKeyLeft());
    EXPECT_FALSE(FolderExists(target));
    EXPECT_EQ(RunDeployScript(package, L"uninstall.cmd"), 0u) << "with nothing left to remove";

    const DialogDriver dialog = StartDialog();
    ASSERT_EQ(dialog.ItemCount(), 5);
    // As on a machine that never had the commands: all five offered, nothing to uninstall.
    for (int index = 0; index < 5; ++index) EXPECT_TRUE(dialog.Checked(index)) << index;
    EXPECT_FALSE(dialog.Enabled(comInstall1));
}

INSTANTIATE_TEST_SUITE_P(Folders, DeployTest,
                         ::testing::Values(DeployCase{"Japanese", L"", L"", 0, false},
                                           DeployCase{"AmpersandOnTheOtherDrive", L"R&D (x86)",
                                                      L"Programme & Co", 0, true},
                                           DeployCase{"CaretAndBangInAPathOf200Characters",
                                                      L"a^b !c! 配布", L"Programme ^x! (x86) ", 200,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every file of the folder and its subfolders, by path below it, with its bytes.
std::map<std::wstring, std::string> FolderContents(const std::wstring& folder,
                                                   const std::wstring& below = L"") {
    std::map<std::wstring, std::string> contents;
    for (const std::wstring& name : FileNames(folder + below)) {
        std::wstring path = below;
        path += L"\\";
        path += name;
        contents[path] = ReadBytes(folder + path);
    }
    if (below.empty()) contents.merge(FolderContents(folder, L"\\deploy"));
    return contents;
}

TEST_F(PackageTest, InstallOverAFolderInUseLeavesItWholeAndNamesTheCause) {
    const ProgramFilesAt programs(L"");
    const std::wstring target = programs.Tolvex();
    ASSERT_EQ(RunDeployScript(UnpackedFolder(), L"install.cmd"), 0u);
    WriteBytes(target + L"\\dropped in a later version.txt", "old");
    const std::wstring newer = BesideUnpackedFolder(L"newer package");
    RemoveFolder(newer);
    CopyFolder(UnpackedFolder(), newer);
    WriteBytes(newer + L"\\CHANGELOG.md", ReadBytes(newer + L"\\CHANGELOG.md") + "\r\nnewer\r\n");
    const auto installed = FolderContents(target);

    {
        const InstallProcess dialog(target + L"\\Install.exe");
        ASSERT_NE(dialog.WaitForDialog(), nullptr);
        const ScriptRun run = RunScript(newer + L"\\deploy\\install.cmd");
        EXPECT_EQ(run.exitCode, 4u);
        EXPECT_NE(run.output.find(L"\"" + target + L"\" is in use: close the set-up dialog first"),
                  std::wstring::npos)
            << run.output;
        EXPECT_TRUE(FolderContents(target) == installed) << "the installed folder as it was";
        EXPECT_FALSE(FolderExists(target + L".new"));
        EXPECT_FALSE(FolderExists(target + L".old"));
    }

    EXPECT_EQ(RunDeployScript(newer, L"install.cmd"), 0u) << "with the dialog closed";
    EXPECT_TRUE(FolderContents(target) == FolderContents(newer)) << "nothing of the old version";
    EXPECT_EQ(RunDeployScript(newer, L"uninstall.cmd"), 0u);
    RemoveFolder(newer);
}

// The user's own programs folder for the scripts, as the environment names it, while the
// holder lives.
class LocalAppDataAt {
public:
    explicit LocalAppDataAt(const std::wstring& folder) {
        wchar_t value[MAX_PATH] = L"";
        GetEnvironmentVariableW(L"LOCALAPPDATA", value, MAX_PATH);
        saved_ = value;
        SetEnvironmentVariableW(L"LOCALAPPDATA", folder.c_str());
    }
    LocalAppDataAt(const LocalAppDataAt&) = delete;
    LocalAppDataAt& operator=(const LocalAppDataAt&) = delete;
    ~LocalAppDataAt() { SetEnvironmentVariableW(L"LOCALAPPDATA", saved_.c_str()); }

private:
    std::wstring saved_;
};

// For one user without rights: the copy in the user's programs folder, the keys in the
// user's branch alone; uninstall.cmd /currentuser takes both away and leaves all users'.
TEST_F(PackageTest, CurrentUserInstallsIntoTheUsersProgramsAndUninstallUndoesIt) {
    const std::wstring local = BesideUnpackedFolder(L"Local & (x86) ユーザー");
    RemoveFolder(local);
    CreateDirectoryW(local.c_str(), nullptr);
    const LocalAppDataAt localAppData(local);
    const ProgramFilesAt programs(L"");
    const std::wstring target = local + L"\\Programs\\Tolvex";
    const std::vector<std::wstring> none = CommandKeyRecords(Branch::User);

    ASSERT_EQ(RunDeployScript(UnpackedFolder(), L"install.cmd", L" /currentuser"), 0u);

    EXPECT_TRUE(ReadBytes(target + L"\\Install.exe") ==
                ReadBytes(UnpackedFolder() + L"\\Install.exe"));
    EXPECT_FALSE(FolderExists(programs.Tolvex()));
    EXPECT_TRUE(NoCommandKeyLeft()) << "nothing for all users";
    const std::vector<std::wstring> user = CommandKeyRecords(Branch::User);
    EXPECT_NE(user, none);
    HKEY command = nullptr;
    ASSERT_EQ(
        RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Classes\\Folder\\shell\\Tolvex5\\command", 0,
                      KEY_READ, &command),
        ERROR_SUCCESS);
    wchar_t line[1024] = L"";
    DWORD size = sizeof line;
    RegQueryValueExW(command, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(line), &size);
    RegCloseKey(command);
    EXPECT_EQ(std::wstring(line), CommandLineOf(target, 5));

    ASSERT_EQ(RunDeployScript(UnpackedFolder(), L"install.cmd"), 0u) << "for all users beside";
    EXPECT_EQ(RunDeployScript(UnpackedFolder(), L"uninstall.cmd", L" /currentuser"), 0u);
    EXPECT_EQ(CommandKeyRecords(Branch::User), none);
    EXPECT_FALSE(FolderExists(target));
    ExpectTheTenKeys(programs.Tolvex(), kStagedCaptions);
    EXPECT_EQ(RunDeployScript(UnpackedFolder(), L"uninstall.cmd"), 0u);
    RemoveFolder(local);
}

TEST_F(PackageTest, InstallWithoutTheCompanionChangesNothing) {
    const std::wstring companion = UnpackedFolder() + L"\\Tolvex.Dll";
    const std::wstring aside = BesideUnpackedFolder(L"Tolvex.Dll.aside");
    ASSERT_TRUE(MoveFileExW(companion.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING));
    const ProgramFilesAt programs(L"");
    const DWORD exitCode = RunDeployScript(UnpackedFolder(), L"install.cmd");
    MoveFileExW(aside.c_str(), companion.c_str(), MOVEFILE_REPLACE_EXISTING);

    EXPECT_EQ(exitCode, 1u);
    EXPECT_TRUE(NoCommandKeyLeft());
    EXPECT_FALSE(FolderExists(programs.Tolvex()));
}

// The scripts under the faults of a machine, in the usual "Program Files": what is there
// of theirs before and after is removed.
class ScriptFaultTest : public PackageTest {
protected:
    void TearDown() override {
        for (const std::wstring& path : {target_, copy_, earlier_}) {
            DeleteFileW(path.c_str());
            if (FolderExists(path)) RemoveFolder(path);
        }
        for (const wchar_t* name : {L"refused package", L"elsewhere"}) {
            RemoveFolder(BesideUnpackedFolder(name));
        }
        PackageTest::TearDown();
    }
    ScriptRun Install(const std::wstring& package = UnpackedFolder()) {
        return RunScript(package + L"\\deploy\\install.cmd");
    }
    // A copy of the package whose first caption the program refuses: it begins with '@'.
    static std::wstring RefusedPackage() {
        std::wstring folder = BesideUnpackedFolder(L"refused package");
        RemoveFolder(folder);
        CopyFolder(UnpackedFolder(), folder);
        WriteBytes(folder + L"\\Install.ini",
                   SettingsFileOf({L"@shell32.dll,-1", L"b", L"c", L"d", L"e"}));
        return folder;
    }
    static bool Has(const ScriptRun& run, const std::wstring& text) {
        return run.output.find(text) != std::wstring::npos;
    }

    const ProgramFilesAt programs_{L""};
    const std::wstring target_ = programs_.Tolvex();
    const std::wstring copy_ = target_ + L".new";
    const std::wstring earlier_ = target_ + L".old";
};

// Wine's cmd finds "X\\" for a file X too: such a file is refused, not deleted.
TEST_F(ScriptFaultTest, AFileWhereAFolderGoesIsRefusedAndKept) {
    for (const std::wstring& file : {target_, copy_, earlier_}) {
        SCOPED_TRACE(::testing::PrintToString(file));
        WriteBytes(file, "a file of someone else");

        const ScriptRun run = Install();

        EXPECT_EQ(run.exitCode, 2u) << run.output;
        EXPECT_TRUE(
            Has(run, L"\"" + file +
                         L"\" is a file where install.cmd puts a folder: move it away, then "
                         L"run install.cmd again; nothing was changed."))
            << run.output;
        EXPECT_EQ(ReadBytes(file), "a file of someone else");
        EXPECT_TRUE(NoCommandKeyLeft());
        for (const std::wstring& folder : {target_, copy_, earlier_}) {
            EXPECT_FALSE(FolderExists(folder)) << ::testing::PrintToString(folder);
        }
        ASSERT_TRUE(DeleteFileW(file.c_str()));
    }
}

// A run cut off between its two renames left the installed folder only as Tolvex.old: it
// goes back first, and a later failure of Install.exe puts it back again, keys and all.
TEST_F(ScriptFaultTest, ALeftOverEarlierFolderIsPutBackAndAFailedInstallRestoresIt) {
    ASSERT_EQ(Install().exitCode, 0u);
    WriteBytes(target_ + L"\\of the earlier version.txt", "earlier");
    const auto installed = FolderContents(target_);
    ASSERT_TRUE(MoveFileW(target_.c_str(), earlier_.c_str()));

    const ScriptRun run = Install(RefusedPackage());

    EXPECT_EQ(run.exitCode, 3u) << run.output;
    for (const std::wstring& line :
         {L"\"" + earlier_ + L"\", which an earlier run left, is back as \"" + target_ + L"\".",
          std::wstring(L"Cannot install: the caption of command 1 begins with '@'"),
          L"Install.exe /install failed with exit code 2; \"" + target_ + L"\" is as it was."}) {
        EXPECT_TRUE(Has(run, line)) << ::testing::PrintToString(line) << "\n" << run.output;
    }
    EXPECT_TRUE(FolderContents(target_) == installed) << "the earlier folder, whole";
    EXPECT_FALSE(FolderExists(copy_));
    EXPECT_FALSE(FolderExists(earlier_));
    ExpectTheTenKeys(target_);
}

// All or nothing on a machine without the folder too: a failed Install.exe leaves none.
TEST_F(ScriptFaultTest, AFailedInstallOnAFreshMachineLeavesNoFolder) {
    const ScriptRun run = Install(RefusedPackage());

    EXPECT_EQ(run.exitCode, 3u) << run.output;
    EXPECT_TRUE(Has(
        run, L"Install.exe /install failed with exit code 2; \"" + target_ + L"\" is as it was."))
        << run.output;
    for (const std::wstring& folder : {target_, copy_, earlier_}) {
        EXPECT_FALSE(FolderExists(folder)) << ::testing::PrintToString(folder);
    }
    EXPECT_TRUE(NoCommandKeyLeft());
}

// Wine renames a folder with a file held open in it, which Windows refuses (the "in use"
// of the test above): the earlier copy that keeps the file is named, and "in use" is said
// of it, until a run after the file is closed removes it.
TEST_F(ScriptFaultTest, AnEarlierCopyThatCannotBeRemovedIsNamedAndRemovedLater) {
    ASSERT_EQ(Install().exitCode, 0u);
    ScopedHandle held(CreateFileW((target_ + L"\\ReadMe.txt").c_str(), GENERIC_READ,
                                  FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);

    const ScriptRun swapped = Install();
    EXPECT_EQ(swapped.exitCode, 0u) << swapped.output;
    EXPECT_TRUE(Has(swapped, L"Copied into \"" + target_ + L"\". The earlier copy \"" + earlier_ +
                                 L"\" holds a file in use and stays until the next run of "
                                 L"install.cmd removes it."))
        << swapped.output;
    EXPECT_TRUE(FolderExists(earlier_));
    ExpectTheTenKeys(target_);

    const ScriptRun blocked = Install();
    EXPECT_EQ(blocked.exitCode, 4u) << blocked.output;
    EXPECT_TRUE(
        Has(blocked, L"\"" + earlier_ +
                         L"\", an earlier copy that a run left, is in use: close any program "
                         L"with a file of that folder open, then run install.cmd again; \"" +
                         target_ + L"\" is as it was."))
        << blocked.output;
    EXPECT_FALSE(FolderExists(copy_));

    held.Reset(nullptr);
    const ScriptRun cleared = Install();
    EXPECT_EQ(cleared.exitCode, 0u) << cleared.output;
    EXPECT_TRUE(Has(cleared, L"Copied into \"" + target_ + L"\".\r\n")) << cleared.output;
    EXPECT_FALSE(FolderExists(earlier_));
    ExpectTheTenKeys(target_);
}

// From the installed folder, which it cannot remove while it runs from it, uninstall.cmd
// changes nothing and says how; a copy of it elsewhere takes everything off.
TEST_F(ScriptFaultTest, UninstallFromTheInstalledFolderChangesNothingAndSaysHow) {
    ASSERT_EQ(Install().exitCode, 0u);
    const auto installed = FolderContents(target_);
    const std::wstring script = target_ + L"\\deploy\\uninstall.cmd";

    const ScriptRun refused = RunScript(script);

    EXPECT_EQ(refused.exitCode, 2u) << refused.output;
    EXPECT_TRUE(Has(refused, L"uninstall.cmd cannot remove \"" + target_ +
                                 L"\" while it runs from there: copy it out first, for instance "
                                 L"with copy \"" +
                                 script + L"\""))
        << refused.output;
    EXPECT_TRUE(FolderContents(target_) == installed);
    ExpectTheTenKeys(target_);

    const std::wstring elsewhere = BesideUnpackedFolder(L"elsewhere");
    CreateDirectoryW(elsewhere.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(script.c_str(), (elsewhere + L"\\uninstall.cmd").c_str(), FALSE));
    const ScriptRun removed = RunScript(elsewhere + L"\\uninstall.cmd");
    EXPECT_EQ(removed.exitCode, 0u) << removed.output;
    EXPECT_FALSE(FolderExists(target_));
    EXPECT_TRUE(NoCommandKeyLeft());
}

}  // namespace
}  // namespace tolvex::e2e
