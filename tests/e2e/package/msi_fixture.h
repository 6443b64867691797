// The frame of the Windows Installer package's tests under Wine's msiexec: the packages
// that the tests built, msiexec without a window, the installed products, and no product
// of the package installed before and after each test.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/package/package_fixture.h"

#include <windows.h>

namespace tolvex::e2e {

// The package's upgrade code, which no version may change.
inline constexpr wchar_t kUpgradeCode[] = L"{7E886225-5191-4EFB-8EF6-650ABBB37D7E}";
// The project's version's package, and a higher version with other captions.
inline const std::wstring kPackage = TOLVEX_MSI_NAME;
inline const std::wstring kNewerPackage = L"newer.msi";
// The captions of the higher version's Install.ini, which puts [Menu2] before [Menu1] and
// gives text that msiexec would format and quotes that the program takes off.
inline const std::vector<std::wstring> kNewerCaptions = {
    L"新しいロングファイル名", L"新しい[ProgramFilesFolder]パス名", L"新しい{DOS}ファイル名",
    L"新しいDOSパス名 [%TEMP%]", L" \"新しい\" 詳細情報 "};

std::wstring MsiPath(const std::wstring& name);
// msiexec with the arguments and /qn; its exit code.
DWORD Msiexec(const std::wstring& arguments);
DWORD InstallPackage(const std::wstring& name, const std::wstring& properties = L"");
// "Program Files\Tolvex" of the 64-bit programs.
std::wstring InstalledFolder();
// The product codes of the installed versions of the package.
std::vector<std::wstring> InstalledProducts();
std::wstring ProductInfo(const std::wstring& product, const wchar_t* property);
// The first column of each row that the query gives from the package's database.
std::vector<std::wstring> QueryPackage(const std::wstring& name, const wchar_t* query);
bool FileExists(const std::wstring& path);

class MsiTest : public PackageTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static void RemoveAll();
};

}  // namespace tolvex::e2e
