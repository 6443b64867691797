// A volatile "*\shell" holding a volatile command key, on the real registry: an install
// cannot put an ordinary key below it, sees that before its first change and changes
// nothing, from the dialog and from the switches; an uninstall removes the key.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/registry_link.h"
#include "tests/e2e/driver/switch_run.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

constexpr wchar_t kShell[] = L"*\\shell";

void CreateVolatile(const std::wstring& path) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS)
        << path.size();
    RegCloseKey(key);
}

class VolatileParentTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        saved_.emplace(kShell);
        CreateVolatile(kShell);
        RegisterCommand(Target::Files, 1, L"old", L"old command");
        before_ = ContentsOf(kShell);
    }
    void TearDown() override {
        DialogTest::TearDown();
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kShell);
        RegDeleteKeyW(HKEY_CLASSES_ROOT, kShell);
        saved_.reset();
    }

    std::optional<SavedClassesKey> saved_;
    std::wstring before_;
};

TEST_F(VolatileParentTest, InstallChangesNothingAndUninstallRemovesTheKey) {
    {
        const DialogDriver dialog = StartDialog();
        ExpectBoxAfterClick(dialog, process_->Id(), comInstall0, L"インストールに失敗しました。",
                            BoxIcon::Error);
        EXPECT_EQ(ContentsOf(kShell), before_);
    }
    process_.reset();
    const SwitchRunResult installed =
        RunWithSwitches(folder_.FilePath(L"Install.exe"), L"/install");
    EXPECT_EQ(installed.exitCode, 1u) << installed.output;
    EXPECT_EQ(ContentsOf(kShell), before_);

    const SwitchRunResult uninstalled =
        RunWithSwitches(folder_.FilePath(L"Install.exe"), L"/uninstall");
    EXPECT_EQ(uninstalled.exitCode, 0u) << uninstalled.output;
    EXPECT_FALSE(KeyExists(CommandKey(Target::Files, 1)));
}

}  // namespace
}  // namespace tolvex::e2e
