// Install.exe loads no DLL from its own folder: a DLL planted there under the name of a
// system DLL that is loaded at run time (uxtheme.dll, which the window theming pulls in)
// stays unloaded, while a program with the default DLL search picks it up.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

constexpr wchar_t kPlantedName[] = L"uxtheme.dll";
constexpr wchar_t kLoadLog[] = L"planted.log";

// Sets an environment variable, which the started programs inherit, for the holder's life.
class ScopedVariable {
public:
    ScopedVariable(const wchar_t* name, const std::wstring& value) : name_(name) {
        wchar_t old[1024];
        const DWORD length = GetEnvironmentVariableW(name, old, 1024);
        if (length > 0 && length < 1024) old_ = std::wstring(old, length);
        SetEnvironmentVariableW(name, value.c_str());
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { SetEnvironmentVariableW(name_, old_ ? old_->c_str() : nullptr); }

private:
    const wchar_t* name_;
    std::optional<std::wstring> old_;
};

// Makes Wine load uxtheme.dll native before builtin in one program, for the holder's life, so
// that a planted copy is taken wherever that program's search finds one. Wine reads the
// WINEDLLOVERRIDES variable from the environment it was started with, not from the one a
// Windows program hands to its child, so the override goes through the registry instead.
class ScopedNativeFirst {
public:
    explicit ScopedNativeFirst(const std::wstring& program) : key_(kAppDefaults + program) {
        HKEY overrides = nullptr;
        const std::wstring path = key_ + L"\\DllOverrides";
        if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &overrides, nullptr) != ERROR_SUCCESS) {
            ADD_FAILURE() << "cannot set the DLL override";
            return;
        }
        const wchar_t order[] = L"native,builtin";
        RegSetValueExW(overrides, L"uxtheme", 0, REG_SZ, reinterpret_cast<const BYTE*>(order),
                       sizeof order);
        RegCloseKey(overrides);
    }
    ScopedNativeFirst(const ScopedNativeFirst&) = delete;
    ScopedNativeFirst& operator=(const ScopedNativeFirst&) = delete;
    ~ScopedNativeFirst() { RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str()); }

private:
    static constexpr wchar_t kAppDefaults[] = L"Software\\Wine\\AppDefaults\\";
    std::wstring key_;
};

class PlantedDllTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Plant(TOLVEX_PLANTED_DLL, kPlantedName);
        Plant(TOLVEX_UNHARDENED_EXE, L"unhardened.exe");
    }

    void Plant(const wchar_t* built, const wchar_t* name) const {
        const std::wstring source = TestsDirectory() + L"\\" + built;
        ASSERT_TRUE(CopyFileW(source.c_str(), folder_.FilePath(name).c_str(), FALSE))
            << "build the planted targets";
    }

    // The paths of the planted copies that were loaded, one per line.
    std::string Loads() const { return folder_.Read(kLoadLog); }

    ScopedNativeFirst unhardenedOverride_{L"unhardened.exe"};
    ScopedNativeFirst installOverride_{L"Install.exe"};
    ScopedVariable marker_{L"TOLVEX_PLANTED_MARKER", folder_.FilePath(kLoadLog)};
};

TEST_F(PlantedDllTest, TheDefaultSearchLoadsThePlantButInstallDoesNot) {
    {
        InstallProcess unhardened(folder_.FilePath(L"unhardened.exe"));
        ASSERT_TRUE(unhardened.WaitForExit());
    }
    ASSERT_NE(Loads(), "") << "the plant is not loaded even without a restricted search";
    folder_.Remove(kLoadLog);

    const DialogDriver dialog = StartDialog();
    dialog.SetCurrentItem(0);
    EXPECT_TRUE(dialog.ChooseFromDetailsMenu(std::nullopt));
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    dialog.Click(comExit);
    EXPECT_TRUE(process_->WaitForExit());
    EXPECT_EQ(Loads(), "") << "Install.exe loaded the DLL planted beside it";
}

}  // namespace
}  // namespace tolvex::e2e
