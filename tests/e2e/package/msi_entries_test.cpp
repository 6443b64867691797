// The package's command keys are whole, as the dialog writes them, over values that another
// program put there, and go whole with the package; its entry in Add/Remove Programs and its
// features tell what it is; Tolvex.Dll is the key path of a component of its own, so that
// Windows Installer sees it missing.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/package/msi_fixture.h"

#include <windows.h>

#include <msi.h>

namespace tolvex::e2e {
namespace {

// Values that hide a command or run another program in place of its command line.
void PutForeignValues() {
    const std::wstring key = L"Software\\Classes\\" + CommandKey(Target::Files, 1);
    const std::wstring empty;
    for (const auto& [path, name] :
         {std::pair{key, L"LegacyDisable"}, std::pair{key + L"\\command", L"DelegateExecute"}}) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, path.c_str(), name, REG_SZ, empty.c_str(),
                                  sizeof(wchar_t)),
                  ERROR_SUCCESS);
    }
}

TEST_F(MsiTest, TheKeysAreTheDialogsOverForeignValuesAndGoWholeWithThePackage) {
    ASSERT_EQ(InstallPackage(kPackage), 0u);
    const std::vector<std::wstring> clean = CommandKeyRecords();
    ASSERT_EQ(Msiexec(L"/x \"" + MsiPath(kPackage) + L"\""), 0u);

    PutForeignValues();
    ASSERT_EQ(InstallPackage(kPackage), 0u);
    EXPECT_EQ(CommandKeyRecords(), clean) << "the foreign values stayed";

    PutForeignValues();
    ASSERT_EQ(Msiexec(L"/x \"" + MsiPath(kPackage) + L"\""), 0u);
    EXPECT_TRUE(NoCommandKeyLeft()) << "a key that the package wrote stayed";
}

TEST_F(MsiTest, TheEntryAndTheFeaturesTellWhatThePackageIs) {
    ASSERT_EQ(InstallPackage(kPackage), 0u);
    const std::vector<std::wstring> products = InstalledProducts();
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(ProductInfo(products[0], INSTALLPROPERTY_INSTALLLOCATION), InstalledFolder() + L"\\");
    // The icon as msiexec keeps it for the entry: an icon file.
    const std::string icon = ReadBytes(ProductInfo(products[0], INSTALLPROPERTY_PRODUCTICON));
    EXPECT_TRUE(icon.starts_with(std::string("\0\0\1\0", 4))) << "no icon";

    EXPECT_EQ(QueryPackage(kPackage, L"SELECT `Title` FROM `Feature` ORDER BY `Feature`"),
              std::vector<std::wstring>(std::begin(kStagedCaptions), std::end(kStagedCaptions)));
    EXPECT_EQ(
        QueryPackage(kPackage,
                     L"SELECT `Description` FROM `Feature` WHERE `Feature` = "
                     L"'Command3'"),
        std::vector<std::wstring>{L"エクスプローラーの右クリック "
                                  L"メニューにコマンド「DOSファイル名をコピー」を加えます。"});
    const std::vector<std::wstring> secure = QueryPackage(
        kPackage, L"SELECT `Value` FROM `Property` WHERE `Property` = 'SecureCustomProperties'");
    ASSERT_EQ(secure.size(), 1u);
    EXPECT_TRUE((L";" + secure[0] + L";").find(L";TARGETS;") != std::wstring::npos) << secure[0];
}

// The component's state as Windows Installer tells it from its key path, and that path.
std::pair<INSTALLSTATE, std::wstring> ComponentPath(const std::wstring& product,
                                                    const std::wstring& component) {
    wchar_t path[MAX_PATH] = L"";
    DWORD size = MAX_PATH;
    const INSTALLSTATE state =
        MsiGetComponentPathW(product.c_str(), component.c_str(), path, &size);
    return {state, path};
}

TEST_F(MsiTest, TolvexDllIsTheKeyPathOfAComponentOfItsOwn) {
    const std::vector<std::wstring> components =
        QueryPackage(kPackage,
                     L"SELECT `Component`.`ComponentId` FROM `Component`, `File` WHERE "
                     L"`Component`.`KeyPath` = `File`.`File` AND `File`.`FileName` = 'Tolvex.Dll'");
    ASSERT_EQ(components.size(), 1u);
    ASSERT_EQ(InstallPackage(kPackage), 0u);
    const std::wstring product = InstalledProducts().at(0);
    const std::wstring companion = InstalledFolder() + L"\\Tolvex.Dll";
    EXPECT_EQ(ComponentPath(product, components[0]), std::pair(INSTALLSTATE_LOCAL, companion));

    ASSERT_TRUE(DeleteFileW(companion.c_str()));
    EXPECT_EQ(ComponentPath(product, components[0]).first, INSTALLSTATE_ABSENT);
    ASSERT_EQ(InstallPackage(kPackage, L"REINSTALL=ALL REINSTALLMODE=p"), 0u);
    EXPECT_TRUE(FileExists(companion)) << "a repair of the missing files";
}

}  // namespace
}  // namespace tolvex::e2e
