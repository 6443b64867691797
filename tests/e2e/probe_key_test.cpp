// Keys of the probe's name that an install finds below "*\shell", on the real registry:
// one that nobody may open (a DACL that denies everyone everything) blocks no install and
// stays; one that an earlier run left is removed; the install leaves no probe of its own.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/counted_key.h"
#include "tests/e2e/driver/registry_link.h"
#include "tests/e2e/driver/switch_run.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

constexpr wchar_t kShell[] = L"*\\shell";
constexpr wchar_t kLocked[] = L"*\\shell\\Tolvex.LastingProbe";
constexpr wchar_t kLeftOver[] = L"*\\shell\\Tolvex.LastingProbe.7.0";

void CreateKey(const std::wstring& path) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS)
        << ::testing::PrintToString(path);
    RegCloseKey(key);
}

// The names of the subkeys of HKEY_CLASSES_ROOT\path, sorted.
std::vector<std::wstring> Subkeys(const std::wstring& path) {
    std::vector<std::wstring> names = CountedSubkeys(path);
    std::sort(names.begin(), names.end());
    return names;
}

class ProbeKeyTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        saved_.emplace(kShell);
        CreateKey(kLocked);
        DenyEveryone(kLocked);
        CreateKey(kLeftOver);
    }
    void TearDown() override {
        AllowEveryone(kLocked);
        RegDeleteKeyW(HKEY_CLASSES_ROOT, kLocked);
        DialogTest::TearDown();
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kShell);
        RegDeleteKeyW(HKEY_CLASSES_ROOT, kShell);
        saved_.reset();
    }

    std::optional<SavedClassesKey> saved_;
};

TEST_F(ProbeKeyTest, ALockedProbeBlocksNoInstallAndALeftOverOneIsRemoved) {
    const SwitchRunResult installed =
        RunWithSwitches(folder_.FilePath(L"Install.exe"), L"/install");

    EXPECT_EQ(installed.exitCode, 0u) << installed.output;
    EXPECT_EQ(installed.output.find(L"Installed commands 1 2 3 4 5"), 0u) << installed.output;
    EXPECT_EQ(Subkeys(kShell),
              (std::vector<std::wstring>{L"Tolvex.LastingProbe", L"Tolvex1", L"Tolvex2", L"Tolvex3",
                                         L"Tolvex4", L"Tolvex5"}));
    const std::vector<std::wstring> folders = Subkeys(L"Folder\\shell");
    EXPECT_TRUE(std::none_of(folders.begin(), folders.end(), [](const std::wstring& name) {
        return name.find(L"Tolvex.LastingProbe") == 0;
    })) << ::testing::PrintToString(folders);
}

}  // namespace
}  // namespace tolvex::e2e
