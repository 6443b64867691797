// The runs without a window for one user or for all users: the scope from the token and
// the switch, the user's branch beside the machine's, and the refusals that change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registration/command_keys.h"
#include "registration/silent_run.h"
#include "tests/support/dialog_world.h"
#include "tests/support/line_host.h"

namespace tolvex::testing {
namespace {

class ScopeRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.StageProgramFiles();
        world.probe.Create(kHkeyCurrentUser, L"Software");
    }
    SilentExit Run(const std::vector<std::wstring>& arguments) {
        host.lines.clear();
        return RunSwitches(world.services, *ParseSwitches(arguments), world.account, host);
    }
    // Which of the ten command keys the root's Classes holds, as 0/1 digits.
    std::string Keys(RootKey root) {
        std::string present;
        for (const CommandKeyPlace& place : kCommandKeys) {
            present += world.probe.Exists(root, L"Software\\Classes\\" + std::wstring(place.key))
                           ? '1'
                           : '0';
        }
        return present;
    }

    DialogWorld world;
    LineHost host;
};

TEST_F(ScopeRunTest, CurrentUserOfAnAdministratorWorksOnHisBranchAlone) {
    ASSERT_EQ(Run({L"/install", L"2", L"/folders"}), SilentExit::Done);
    ASSERT_EQ(Keys(kHkeyLocalMachine), "0000001000");

    ASSERT_EQ(Run({L"/install", L"1", L"3", L"/currentuser"}), SilentExit::Done);
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0].find(L"Installed commands 1 3 for files and folders for the user "
                                 L"tester, running"),
              0u)
        << host.lines[0];
    EXPECT_EQ(Keys(kHkeyCurrentUser), "1010010100");
    EXPECT_EQ(Keys(kHkeyLocalMachine), "0000001000");

    ASSERT_EQ(Run({L"/uninstall", L"/currentuser"}), SilentExit::Done);
    EXPECT_EQ(host.lines,
              (std::vector<std::wstring>{
                  L"Uninstalled for the user tester: none of the ten command keys is left. The "
                  L"commands for all users (2) remain; only an administrator can remove them "
                  L"(/allusers)."}));
    EXPECT_EQ(Keys(kHkeyCurrentUser), "0000000000");
    EXPECT_EQ(Keys(kHkeyLocalMachine), "0000001000");

    // The machine's uninstall leaves the user's keys.
    ASSERT_EQ(Run({L"/install", L"4", L"/currentuser"}), SilentExit::Done);
    ASSERT_EQ(Run({L"/uninstall", L"/allusers"}), SilentExit::Done);
    EXPECT_EQ(host.lines,
              (std::vector<std::wstring>{
                  L"Uninstalled for all users: none of the ten command keys is left."}));
    EXPECT_EQ(Keys(kHkeyLocalMachine), "0000000000");
    EXPECT_EQ(Keys(kHkeyCurrentUser), "0001000010");
}

TEST_F(ScopeRunTest, AStandardUserInstallsForHimselfWithoutASwitch) {
    world.account.facts.elevated = false;
    ASSERT_EQ(Run({L"/install", L"5"}), SilentExit::Done);
    EXPECT_EQ(Keys(kHkeyCurrentUser), "0000100001");
    EXPECT_EQ(Keys(kHkeyLocalMachine), "0000000000");
}

TEST_F(ScopeRunTest, AnotherAccountInstallsForAllUsersAndSaysSo) {
    world.account.facts.anotherAccount = true;
    ASSERT_EQ(Run({L"/install", L"5"}), SilentExit::Done);
    EXPECT_EQ(host.lines[0].find(L"Installed commands 5 for files and folders for all users "
                                 L"(running as the account tester, never into that account's "
                                 L"own menu), running"),
              0u)
        << host.lines[0];
    EXPECT_EQ(Keys(kHkeyLocalMachine), "0000100001");
    EXPECT_EQ(Keys(kHkeyCurrentUser), "0000000000");
}

struct RefusedScope {
    const char* name;
    bool elevated;
    bool system;
    bool another;
    bool profile;
    std::vector<std::wstring> arguments;
    const wchar_t* line;
};

void PrintTo(const RefusedScope& value, std::ostream* out) { *out << value.name; }

class RefusedScopeTest : public ScopeRunTest, public ::testing::WithParamInterface<RefusedScope> {};

TEST_P(RefusedScopeTest, ExitsWithTwoAndChangesNothing) {
    const RefusedScope& refused = GetParam();
    world.probe.Create(kHkeyLocalMachine, L"Software\\Classes\\*\\shell\\Tolvex1\\command");
    world.probe.Create(kHkeyCurrentUser, L"Software\\Classes\\Folder\\shell\\Tolvex2\\command");
    world.account.facts.elevated = refused.elevated;
    world.account.facts.localSystem = refused.system;
    world.account.facts.anotherAccount = refused.another;
    world.account.facts.profileLoaded = refused.profile;

    EXPECT_EQ(Run(refused.arguments), SilentExit::CannotRun);

    EXPECT_EQ(host.lines, (std::vector<std::wstring>{refused.line}));
    EXPECT_EQ(Keys(kHkeyLocalMachine), "1000000000");
    EXPECT_EQ(Keys(kHkeyCurrentUser), "0000001000");
    EXPECT_TRUE(world.toolkit.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedScopeTest,
    ::testing::Values(
        RefusedScope{"AllUsersWithoutRights",
                     false,
                     false,
                     false,
                     true,
                     {L"/install", L"/allusers"},
                     L"Cannot work for all users: /allusers needs an administrator (an elevated "
                     L"prompt); /currentuser needs no rights. Nothing was changed."},
        RefusedScope{"AllUsersUninstallWithoutRights",
                     false,
                     false,
                     false,
                     true,
                     {L"/allusers", L"/uninstall"},
                     L"Cannot work for all users: /allusers needs an administrator (an elevated "
                     L"prompt); /currentuser needs no rights. Nothing was changed."},
        RefusedScope{"CurrentUserAsAnotherAccount",
                     true,
                     false,
                     true,
                     true,
                     {L"/uninstall", L"/currentuser"},
                     L"Cannot work for the current user: this process runs as the account tester "
                     L"with an administrator's rights, whose own menu is not the signed-in "
                     L"user's; it works for all users only. Nothing was changed."},
        RefusedScope{"CurrentUserAsSystem",
                     true,
                     true,
                     true,
                     true,
                     {L"/install", L"/currentuser"},
                     L"Cannot work for the current user: LocalSystem has no menu of its own; it "
                     L"works for all users only. Nothing was changed."},
        RefusedScope{"ProfileNotLoaded",
                     false,
                     false,
                     false,
                     false,
                     {L"/uninstall"},
                     L"Cannot work for the current user: the profile of tester is not loaded (a "
                     L"service account), so HKEY_CURRENT_USER is not that user's. Nothing was "
                     L"changed."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvex::testing
