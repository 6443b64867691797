// The check of a program folder that every user's menu runs from: which entries of its
// access list let users who are not administrators change it, and what the dialog and the
// runs without a window do then.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "registration/folder_access.h"
#include "registration/silent_run.h"
#include "settings/add_backslash.h"
#include "tests/support/dialog_world.h"
#include "tests/support/line_host.h"

namespace tolvex::testing {
namespace {

constexpr std::uint32_t kRead = 0x001200A9u;    // read and execute
constexpr std::uint32_t kModify = 0x001301BFu;  // read, write, execute, delete
constexpr std::uint32_t kAppend = 0x00000004u;  // append data, or add a folder
constexpr std::uint32_t kWriteDac = 0x00040000u;
constexpr std::uint32_t kGenericWrite = 0x40000000u;

AccessEntry Allow(Trustee trustee, std::uint32_t mask) { return {true, false, trustee, mask}; }

struct EntriesCase {
    const char* name;
    std::vector<AccessEntry> entries;
    bool open;
};

void PrintTo(const EntriesCase& value, std::ostream* out) { *out << value.name; }

class FolderEntriesTest : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(FolderEntriesTest, AreOpenWhenAnEntryLetsOtherUsersChangeTheFile) {
    EXPECT_EQ(OthersMayChange(GetParam().entries), GetParam().open);
}

using enum Trustee;

INSTANTIATE_TEST_SUITE_P(
    Entries, FolderEntriesTest,
    ::testing::Values(
        // C:\Program Files: administrators and the system change it, users read it.
        EntriesCase{"ProgramFiles", {Allow(Other, kModify), Allow(Users, kRead)}, false},
        // A folder below C:\ inherits Modify for Authenticated Users.
        EntriesCase{
            "BelowTheDrive", {Allow(Other, kModify), Allow(AuthenticatedUsers, kModify)}, true},
        EntriesCase{"UsersMayAppend", {Allow(Users, kAppend)}, true},
        EntriesCase{"EveryoneMayChangePermissions", {Allow(Everyone, kWriteDac)}, true},
        EntriesCase{"InteractiveGenericWrite", {Allow(Interactive, kGenericWrite)}, true},
        EntriesCase{"TheSignedInUserWhoIsNoAdministrator", {Allow(SignedInUser, kModify)}, true},
        // Applies only to what is created below the folder, not to it.
        EntriesCase{"InheritOnly", {{true, true, Users, kModify}}, false},
        // A denying entry is not weighed against the allowing one.
        EntriesCase{
            "DeniedAndAllowed", {{false, false, Users, kModify}, Allow(Users, kModify)}, true},
        EntriesCase{"OnlyDenied", {{false, false, Everyone, kModify}}, false},
        EntriesCase{"Empty", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class OpenFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.StageProgramFiles();
        appDir = AddBackslash(world.app.Folder());
    }
    void OpenToUsers(const std::wstring& path) {
        world.account.access[path] = std::vector<AccessEntry>{Allow(Users, kModify)};
    }
    bool AnyCommandKey() {
        return world.probe.Exists(kHkeyClassesRoot, L"*\\shell\\Tolvex1") ||
               world.probe.Exists(kHkeyClassesRoot, L"Folder\\shell\\Tolvex1");
    }

    DialogWorld world;
    std::wstring appDir;
};

TEST_F(OpenFolderTest, TheDialogAsksFirstAndNoKeepsEverythingAsItWas) {
    OpenToUsers(appDir + L"Tolvex.Dll");
    ASSERT_TRUE(world.Start());

    world.toolkit.yesNoAnswers = {false};
    world.form.Click(ControlId::comInstall0);
    ASSERT_EQ(world.toolkit.questions.size(), 1u);
    EXPECT_NE(world.toolkit.questions[0].find(L"管理者ではないユーザーも変更できます"),
              std::wstring::npos);
    EXPECT_NE(world.toolkit.questions[0].find(L"C:\\Program Files\\Tolvex"), std::wstring::npos);
    EXPECT_FALSE(AnyCommandKey());
    EXPECT_TRUE(world.toolkit.messages.empty());

    world.toolkit.yesNoAnswers = {true};
    world.form.Click(ControlId::comInstall0);
    EXPECT_TRUE(AnyCommandKey());
    EXPECT_EQ(world.LastMessage(), L"インストールに成功しました！");
}

TEST_F(OpenFolderTest, AnUnreadableListAsksAndAClosedFolderDoesNot) {
    ASSERT_TRUE(world.Start());
    world.form.Click(ControlId::comInstall0);
    EXPECT_TRUE(world.toolkit.questions.empty());
    EXPECT_TRUE(AnyCommandKey());

    world.account.access[appDir] = std::nullopt;
    world.form.Click(ControlId::comInstall0);
    EXPECT_EQ(world.toolkit.questions.size(), 1u);
}

TEST_F(OpenFolderTest, OneUsersInstallDoesNotAsk) {
    DialogWorld user(Scope::CurrentUser);
    user.StageProgramFiles();
    user.probe.Create(kHkeyCurrentUser, L"Software");
    user.account.access[AddBackslash(user.app.Folder())] =
        std::vector<AccessEntry>{Allow(Everyone, kModify)};
    ASSERT_TRUE(user.Start());
    user.form.Click(ControlId::comInstall0);
    EXPECT_TRUE(user.toolkit.questions.empty());
    EXPECT_EQ(user.LastMessage(), L"インストールに成功しました！");
}

TEST_F(OpenFolderTest, ASwitchRunWarnsAndGoesOn) {
    OpenToUsers(appDir);
    LineHost host;
    const SilentExit exit =
        RunSwitches(world.services, *ParseSwitches({L"/install", L"1"}), world.account, host);

    EXPECT_EQ(exit, SilentExit::Done);
    ASSERT_EQ(host.lines.size(), 2u);
    EXPECT_EQ(host.lines[0],
              L"Warning: users who are not administrators may change the folder \"" +
                  world.app.Folder() +
                  L"\" or its Tolvex.Dll, which every user's menu runs; move it to C:\\Program "
                  L"Files\\Tolvex, or install with /currentuser.");
    EXPECT_EQ(host.lines[1].find(L"Installed commands 1 "), 0u);
    EXPECT_TRUE(AnyCommandKey());
    EXPECT_TRUE(world.toolkit.questions.empty());
}

}  // namespace
}  // namespace tolvex::testing
