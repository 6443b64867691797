// The Windows Installer package under Wine's msiexec: installed, it puts the files into
// "Program Files\Tolvex" and the ten keys that the dialog writes from there; a subset of
// its features and TARGETS give those keys only; a higher version replaces it and a lower
// one is refused; a repair brings back a removed key and file; removed, it leaves nothing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/driver/run_program.h"
#include "tests/e2e/package/msi_fixture.h"

#include <windows.h>

#include <msi.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

std::wstring ProductVersion(const std::wstring& product) {
    return ProductInfo(product, INSTALLPROPERTY_VERSIONSTRING);
}

class MsiDialogTest : public MsiTest {
protected:
    // Starts the installed Install.exe and waits for its dialog.
    DialogDriver StartInstalledDialog() {
        process_ = std::make_unique<InstallProcess>(InstalledFolder() + L"\\Install.exe");
        HWND dialog = process_->WaitForDialog();
        EXPECT_NE(dialog, nullptr) << "the dialog did not come up";
        return DialogDriver(dialog, process_->Id());
    }
};

TEST_F(MsiDialogTest, InstallsTheFilesAndTheKeysThatTheDialogWrites) {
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
    // The administrator's text of the package, not the zip's, which tells of its scripts.
    const std::string readme = ReadBytes(folder + L"\\deploy\\ReadMe.txt");
    EXPECT_NE(readme.find("msiexec /x"), std::string::npos);
    EXPECT_EQ(readme.find("install.cmd"), std::string::npos);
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
