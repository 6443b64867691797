#include "tests/e2e/package/msi_fixture.h"

#include "tests/e2e/driver/run_program.h"

#include <msi.h>

namespace tolvex::e2e {

std::wstring MsiPath(const std::wstring& name) { return MsiFolder() + L"\\" + name; }

DWORD Msiexec(const std::wstring& arguments) {
    return RunAndWait(L"msiexec " + arguments + L" /qn");
}

DWORD InstallPackage(const std::wstring& name, const std::wstring& properties) {
    return Msiexec(L"/i \"" + MsiPath(name) + L"\" " + properties);
}

std::wstring InstalledFolder() {
    wchar_t programs[MAX_PATH] = L"";
    GetEnvironmentVariableW(L"ProgramW6432", programs, MAX_PATH);
    return std::wstring(programs) + L"\\Tolvex";
}

std::vector<std::wstring> InstalledProducts() {
    std::vector<std::wstring> products;
    wchar_t product[39];
    for (DWORD index = 0; MsiEnumRelatedProductsW(kUpgradeCode, 0, index, product) == ERROR_SUCCESS;
         ++index) {
        products.emplace_back(product);
    }
    return products;
}

std::wstring ProductInfo(const std::wstring& product, const wchar_t* property) {
    wchar_t value[MAX_PATH] = L"";
    DWORD size = MAX_PATH;
    MsiGetProductInfoW(product.c_str(), property, value, &size);
    return value;
}

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void MsiTest::SetUp() {
    RemoveAll();
    PackageTest::SetUp();
}

void MsiTest::TearDown() {
    PackageTest::TearDown();
    RemoveAll();
}

void MsiTest::RemoveAll() {
    for (const std::wstring& product : InstalledProducts()) Msiexec(L"/x " + product);
}

}  // namespace tolvex::e2e
