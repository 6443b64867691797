// The Windows Installer package under Wine's msiexec: installed, it puts the files into
// "Program Files\Tolvex" and the ten keys that the dialog writes from there; a subset of
// its features and TARGETS give those keys only; a higher version replaces it and a lower
// one is refused; a repair brings back a removed key and file; removed, it leaves nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/driver/run_program.h"
#include "tests/e2e/package/package_fixture.h"

#include <windows.h>

#include <msi.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// The package's upgrade code, which no version may change.
constexpr wchar_t kUpgradeCode[] = L"{7E886225-5191-4EFB-8EF6-650ABBB37D7E}";

const std::vector<std::wstring> kNewerCaptions = {L"新しいロングファイル名", L"新しいロングパス名",
                                                  L"新しいDOSファイル名", L"新しいDOSパス名",
                                                  L"新しい詳細情報"};

std::wstring MsiPath(const std::wstring& name) { return MsiFolder() + L"\\" + name; }
const std::wstring kPackage = TOLVEX_MSI_NAME;
const std::wstring kNewerPackage = L"newer.msi";

DWORD Msiexec(const std::wstring& arguments) {
    return RunAndWait(L"msiexec " + arguments + L" /qn");
}
DWORD InstallPackage(const std::wstring& name, const std::wstring& properties = L"") {
    return Msiexec(L"/i \"" + MsiPath(name) + L"\" " + properties);
}

std::wstring InstalledFolder() {
    wchar_t programs[MAX_PATH] = L"";
    GetEnvironmentVariableW(L"ProgramW6432", programs, MAX_PATH);
    return std::wstring(programs) + L"\\Tolvex";
}

// The product codes of the installed versions of the package.
std::vector<std::wstring> InstalledProducts() {
    std::vector<std::wstring> products;
    wchar_t product[39];
    for (DWORD index = 0; MsiEnumRelatedProductsW(kUpgradeCode, 0, index, product) == ERROR_SUCCESS;
         ++index) {
        products.emplace_back(product);
    }
    return products;
}

std::wstring ProductVersion(const std::wstring& product) {
    wchar_t version[64] = L"";
    DWORD size = 64;
    MsiGetProductInfoW(product.c_str(), INSTALLPROPERTY_VERSIONSTRING, version, &size);
    return version;
}

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class MsiTest : public PackageTest {
protected:
    void SetUp() override {
        RemoveAll();
        PackageTest::SetUp();
    }
    void TearDown() override {
        PackageTest::TearDown();
        RemoveAll();
    }
    static void RemoveAll() {
        for (const std::wstring& product : InstalledProducts()) Msiexec(L"/x " + product);
    }
    // Starts the installed Install.exe and waits for its dialog.
    DialogDriver StartInstalledDialog() {
        process_ = std::make_unique<InstallProcess>(InstalledFolder() + L"\\Install.exe");
        HWND dialog = process_->WaitForDialog();
        EXPECT_NE(dialog, nullptr) << "the dialog did not come up";
        return DialogDriver(dialog, process_->Id());
    }
};

TEST_F(MsiTest, InstallsTheFilesAndTheKeysThatTheDialogWrites) {
    ASSERT_EQ(InstallPackage(kPackage), 0u);
    const std::wstring folder = InstalledFolder();
    EXPECT_EQ(FileNames(folder), (std::vector<std::wstring>{
                                     L"CHANGELOG.md", L"Install.exe", L"Install.ini",
                                     L"LICENSE.txt", L"ReadMe.txt", L"Tolvex.Dll", L"Tolvex.hlp"}));
    EXPECT_EQ(FileNames(folder + L"\\deploy"),
              (std::vector<std::wstring>{L"ReadMe.txt", L"Tolvex.reg"}));
    for (const wchar_t* name : {L"\\Install.exe", L"\\Install.ini", L"\\deploy\\Tolvex.reg"}) {
        EXPECT_TRUE(ReadBytes(folder + name) == ReadBytes(UnpackedFolder() + name)) << name;
    }
    ExpectTheTenKeys(folder);
    const std::vector<std::wstring> written = CommandKeyRecords();

    const DialogDriver dialog = StartInstalledDialog();
    for (int index = 0; index < 5; ++index) EXPECT_TRUE(dialog.Checked(index)) << index;
    EXPECT_TRUE(dialog.Enabled(comInstall1)) << "the installed commands can be removed";
    RemoveAllCommandKeys();
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    EXPECT_EQ(CommandKeyRecords(), written) << "the dialog writes the same keys";
}

TEST_F(MsiTest, InstallsTheChosenFeaturesForTheChosenTargets) {
    ASSERT_EQ(InstallPackage(kPackage, L"ADDLOCAL=Command2,Command4 TARGETS=folders"), 0u);
    for (const Target target : {Target::Files, Target::Folders}) {
        for (int command = 1; command <= 5; ++command) {
            const bool chosen = target == Target::Folders && (command == 2 || command == 4);
            EXPECT_EQ(KeyExists(CommandKey(target, command)), chosen)
                << CommandKey(target, command);
        }
    }
    EXPECT_EQ(DefaultValue(CommandKey(Target::Folders, 4) + L"\\command"),
              CommandLineOf(InstalledFolder(), 4));
    EXPECT_TRUE(FileExists(InstalledFolder() + L"\\Tolvex.Dll"));
    EXPECT_EQ(InstallPackage(kPackage, L"TARGETS=nothing"), DWORD{ERROR_INSTALL_FAILURE})
        << "an unknown target";
}

TEST_F(MsiTest, AHigherVersionReplacesTheInstalledOneAndALowerOneIsRefused) {
    ASSERT_EQ(InstallPackage(kPackage), 0u);
    ASSERT_EQ(InstallPackage(kNewerPackage), 0u);
    const std::vector<std::wstring> products = InstalledProducts();
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(ProductVersion(products[0]), TOLVEX_MSI_NEWER_VERSION);
    ExpectTheTenKeys(InstalledFolder(), kNewerCaptions);

    EXPECT_EQ(InstallPackage(kPackage), DWORD{ERROR_INSTALL_FAILURE})
        << "an older version over a newer one";
    EXPECT_EQ(InstalledProducts(), products);
    ExpectTheTenKeys(InstalledFolder(), kNewerCaptions);
}

TEST_F(MsiTest, ARepairBringsBackARemovedKeyAndARemovedFile) {
    ASSERT_EQ(InstallPackage(kPackage), 0u);
    const std::vector<std::wstring> written = CommandKeyRecords();
    ASSERT_EQ(RunAndWait(L"reg delete \"HKLM\\Software\\Classes\\" + CommandKey(Target::Files, 3) +
                         L"\" /f"),
              0u);
    const std::wstring hint = InstalledFolder() + L"\\Tolvex.hlp";
    ASSERT_TRUE(DeleteFileW(hint.c_str()));

    ASSERT_EQ(InstallPackage(kPackage, L"REINSTALL=ALL REINSTALLMODE=amus"), 0u);
    EXPECT_EQ(CommandKeyRecords(), written);
    EXPECT_TRUE(FileExists(hint));
}

TEST_F(MsiTest, RemovalLeavesNoKeyAndNoFile) {
    ASSERT_EQ(InstallPackage(kPackage), 0u);
    ASSERT_EQ(InstalledProducts().size(), 1u);
    EXPECT_EQ(Msiexec(L"/x \"" + MsiPath(kPackage) + L"\""), 0u);
    EXPECT_TRUE(NoCommandKeyLeft());
    EXPECT_FALSE(FileExists(InstalledFolder()));
    EXPECT_TRUE(InstalledProducts().empty());
}

}  // namespace
}  // namespace tolvex::e2e
