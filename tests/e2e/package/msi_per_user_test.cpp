// The package for one user: every key follows the installation context, so that installed
// for one user it writes the ten keys, byte for byte as for all users, under
// HKCU\Software\Classes and keeps its choices under HKCU\Software\Tolvex, leaves the
// machine's branch alone, carries the choices over an upgrade and takes it all away on
// removal. Per machine stays the default.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/package/msi_fixture.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

// Wine's msiexec ignores MSIINSTALLPERUSER and takes ALLUSERS=2 for all users; it enters
// the per-user context only with ALLUSERS empty, which is what Windows Installer resets
// ALLUSERS=2 to under MSIINSTALLPERUSER=1 ("ALLUSERS=" itself: Wine reads ALLUSERS=""
// as a backslash). Wine also forgets the context after the install, so every later run
// for the user says it again.
const std::wstring kForTheUser = L"ALLUSERS=";

// HKEY_CLASSES_ROOT of this process seen as one root's Software\Classes while it lives, so
// that the fixture's readers of the command keys read that branch alone.
class ClassesOf {
public:
    explicit ClassesOf(HKEY root) {
        EXPECT_EQ(RegCreateKeyExW(root, L"Software\\Classes", 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &classes_, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, classes_), ERROR_SUCCESS);
    }
    ~ClassesOf() {
        RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        RegCloseKey(classes_);
    }
    ClassesOf(const ClassesOf&) = delete;
    ClassesOf& operator=(const ClassesOf&) = delete;

private:
    HKEY classes_ = nullptr;
};

std::vector<std::wstring> RecordsUnder(HKEY root) {
    const ClassesOf view(root);
    return CommandKeyRecords();
}

std::wstring KeptTargets(HKEY root) {
    wchar_t value[32] = L"";
    DWORD size = sizeof(value);
    if (RegGetValueW(root, L"Software\\Tolvex", L"Targets", RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS) {
        return L"absent";
    }
    return value;
}

class MsiPerUserTest : public MsiTest {
protected:
    void SetUp() override {
        MsiTest::SetUp();
        RemoveUsersKeys();
    }
    void TearDown() override {
        for (const std::wstring& product : InstalledProducts()) {
            std::wstring removal = L"/x " + product;
            removal += L" ";
            removal += kForTheUser;
            Msiexec(removal);
        }
        MsiTest::TearDown();
        RemoveUsersKeys();
    }
    static void RemoveUsersKeys() {
        const ClassesOf view(HKEY_CURRENT_USER);
        RemoveAllCommandKeys();
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tolvex");
    }
};

TEST_F(MsiPerUserTest, WritesTheMachinesTenKeysUnderTheUsersBranchAndRemovesThem) {
    const std::vector<std::wstring> none = RecordsUnder(HKEY_CURRENT_USER);
    ASSERT_EQ(InstallPackage(kPackage), 0u);
    const std::vector<std::wstring> forAll = RecordsUnder(HKEY_LOCAL_MACHINE);
    EXPECT_NE(forAll, none);
    EXPECT_EQ(KeptTargets(HKEY_LOCAL_MACHINE), L"both");
    EXPECT_EQ(RecordsUnder(HKEY_CURRENT_USER), none) << "for all users by default";
    EXPECT_EQ(KeptTargets(HKEY_CURRENT_USER), L"absent");
    ASSERT_EQ(Msiexec(L"/x \"" + MsiPath(kPackage) + L"\""), 0u);

    // Keys of the machine's that the user's install must leave as they are.
    RegisterCommand(Target::Files, 1, L"すべてのユーザーのコマンド", L"machine.exe 1");
    const std::vector<std::wstring> machines = RecordsUnder(HKEY_LOCAL_MACHINE);
    ASSERT_EQ(InstallPackage(kPackage, kForTheUser), 0u);
    EXPECT_EQ(RecordsUnder(HKEY_CURRENT_USER), forAll) << "the same keys, for the user";
    EXPECT_EQ(KeptTargets(HKEY_CURRENT_USER), L"both");
    EXPECT_EQ(RecordsUnder(HKEY_LOCAL_MACHINE), machines);
    EXPECT_EQ(KeptTargets(HKEY_LOCAL_MACHINE), L"absent");

    ASSERT_EQ(Msiexec(L"/x \"" + MsiPath(kPackage) + L"\" " + kForTheUser), 0u);
    EXPECT_EQ(RecordsUnder(HKEY_CURRENT_USER), none);
    EXPECT_EQ(KeptTargets(HKEY_CURRENT_USER), L"absent");
    EXPECT_EQ(RecordsUnder(HKEY_LOCAL_MACHINE), machines);
    EXPECT_TRUE(InstalledProducts().empty());
}

TEST_F(MsiPerUserTest, TheUsersChoicesLastThroughUpgradeAndRepair) {
    ASSERT_EQ(
        InstallPackage(kPackage, L"ADDLOCAL=Command2,Command4 TARGETS=folders " + kForTheUser), 0u);
    const auto expectFolders24 = [](const char* when) {
        const ClassesOf view(HKEY_CURRENT_USER);
        for (const Target target : {Target::Files, Target::Folders}) {
            for (int command = 1; command <= 5; ++command) {
                const bool chosen = target == Target::Folders && (command == 2 || command == 4);
                EXPECT_EQ(KeyExists(CommandKey(target, command)), chosen)
                    << when << ": " << CommandKey(target, command);
            }
        }
    };
    expectFolders24("installed");
    ASSERT_EQ(InstallPackage(kNewerPackage, kForTheUser), 0u);
    expectFolders24("after the upgrade");
    {
        const ClassesOf view(HKEY_CURRENT_USER);
        EXPECT_EQ(DefaultValue(CommandKey(Target::Folders, 4)), kNewerCaptions[3]);
    }
    ASSERT_EQ(InstallPackage(kNewerPackage, L"REINSTALL=ALL REINSTALLMODE=amus " + kForTheUser),
              0u);
    expectFolders24("after a repair");
}

// The rows that make the context follow the install: what Windows Installer reads and Wine
// cannot show in full.
TEST(MsiContextTables, AllUsersByDefaultAndEveryKeyFollowingTheContext) {
    EXPECT_EQ(
        QueryPackage(kPackage, L"SELECT `Value` FROM `Property` WHERE `Property` = 'ALLUSERS'"),
        std::vector<std::wstring>{L"2"});
    EXPECT_TRUE(QueryPackage(kPackage,
                             L"SELECT `Value` FROM `Property` WHERE `Property` = "
                             L"'MSIINSTALLPERUSER'")
                    .empty())
        << "per machine unless asked";
    for (const wchar_t* table : {L"Registry", L"RemoveRegistry"}) {
        const std::vector<std::wstring> roots =
            QueryPackage(kPackage, (std::wstring(L"SELECT `Root` FROM `") + table + L"`").c_str());
        EXPECT_FALSE(roots.empty()) << table;
        for (const std::wstring& root : roots) EXPECT_EQ(root, L"-1") << table;
    }
}

}  // namespace
}  // namespace tolvex::e2e
