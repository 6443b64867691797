#include "tests/e2e/package/msi_fixture.h"

#include "tests/e2e/driver/run_program.h"

#include <msi.h>
#include <msiquery.h>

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

std::vector<std::wstring> QueryPackage(const std::wstring& name, const wchar_t* query) {
    std::vector<std::wstring> rows;
    MSIHANDLE database = 0;
    MSIHANDLE view = 0;
    EXPECT_EQ(MsiOpenDatabaseW(MsiPath(name).c_str(), MSIDBOPEN_READONLY, &database),
              UINT{ERROR_SUCCESS});
    EXPECT_EQ(MsiDatabaseOpenViewW(database, query, &view), UINT{ERROR_SUCCESS}) << query;
    MsiViewExecute(view, 0);
    MSIHANDLE record = 0;
    while (MsiViewFetch(view, &record) == ERROR_SUCCESS) {
        wchar_t text[512] = L"";
        DWORD size = 512;
        MsiRecordGetStringW(record, 1, text, &size);
        rows.emplace_back(text);
        MsiCloseHandle(record);
    }
    MsiCloseHandle(view);
    MsiCloseHandle(database);
    return rows;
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
