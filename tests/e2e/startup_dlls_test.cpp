// The dialog's start loads only what showing it needs: the shell's DLLs, which only the
// start for all users and a start with switches use, are not loaded into a dialog that
// has come up.
#include <algorithm>
#include <cwctype>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"

#include <windows.h>

#include <tlhelp32.h>

namespace tolvex::e2e {
namespace {

std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// The names of the modules loaded into the process, in lower case; empty when they
// cannot be listed.
std::vector<std::wstring> LoadedModules(DWORD processId) {
    std::vector<std::wstring> names;
    const HANDLE snapshot =
        CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, processId);
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(snapshot, &module); more;
         more = Module32NextW(snapshot, &module)) {
        names.push_back(Lower(module.szModule));
    }
    CloseHandle(snapshot);
    return names;
}

TEST_F(DialogTest, ShownDialogHasNotLoadedTheShellsDlls) {
    ASSERT_NE(Start().WaitForDialog(), nullptr) << "the dialog did not come up";
    const std::vector<std::wstring> modules = LoadedModules(process_->Id());
    ASSERT_TRUE(std::count(modules.begin(), modules.end(), L"comctl32.dll"))
        << "the modules of the dialog's process were not listed";
    for (const wchar_t* shell : {L"shell32.dll", L"shlwapi.dll"}) {
        EXPECT_FALSE(std::count(modules.begin(), modules.end(), shell))
            << shell << " is loaded into the shown dialog";
    }
}

}  // namespace
}  // namespace tolvex::e2e
