// Installing and uninstalling the menu commands on the in-memory registry.
#include <gtest/gtest.h>

#include "registration/command_keys.h"
#include "tests/support/dialog_world.h"

namespace tolvex::testing {
namespace {

class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.StageProgramFiles();
        ASSERT_TRUE(world.Start());
    }
    // Leaves exactly the given items checked, with the given data.
    void Choose(const std::vector<std::pair<int, std::int32_t>>& items) {
        HeadlessCheckList& list = world.form.List();
        for (int index = 0; index < 5; ++index) list.SetChecked(index, false);
        for (const auto& [index, data] : items) {
            list.SetChecked(index, true);
            list.SetItemData(index, data);
        }
    }
    bool Exists(const std::wstring& path) { return world.probe.Exists(kHkeyClassesRoot, path); }
    // A text value as stored: the registry keeps the NUL that follows the written bytes.
    std::string Stored(const std::wstring& path) {
        return world.probe.Bytes(kHkeyClassesRoot, path).value_or("<missing>");
    }
    static std::string Text(const std::string& text) { return text + '\0'; }
    // Which of the ten command keys exist, files 1-5 then folders 1-5, as 0/1 digits.
    std::string CommandKeys() {
        std::string present;
        for (const CommandKeyPlace& place : kCommandKeys) present += Exists(place.key) ? '1' : '0';
        return present;
    }

    DialogWorld world;
};

TEST_F(RegistrationTest, InstallWritesCaptionAndCommandLineForBothTargets) {
    Choose({{0, 3}});

    world.form.Click(ControlId::comInstall0);

    EXPECT_EQ(CommandKeys(), "1000010000");
    EXPECT_EQ(Stored(L"*\\shell\\Tolvex1"), Text("Long name"));
    EXPECT_EQ(Stored(L"Folder\\shell\\Tolvex1"), Text("Long name"));
    const std::string commandLine = world.StoredCommandLine(1);
    EXPECT_EQ(Stored(L"*\\shell\\Tolvex1\\command"), commandLine);
    EXPECT_EQ(Stored(L"Folder\\shell\\Tolvex1\\command"), commandLine);
    EXPECT_EQ(world.probe.Type(kHkeyClassesRoot, L"*\\shell\\Tolvex1\\command"), kRegSz);
    EXPECT_FALSE(world.registry.IsVolatile(kHkeyClassesRoot, "*\\shell\\Tolvex1\\command"));
    ASSERT_EQ(world.toolkit.messages.size(), 1u);
    EXPECT_EQ(world.LastMessage(), L"インストールに成功しました！");
    EXPECT_EQ(world.toolkit.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(world.toolkit.associationNotices, 1);
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

TEST_F(RegistrationTest, InstallWritesOnlyTheChosenTargetsAndRemovesTheRest) {
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex3\\command");
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex5");
    world.probe.Create(kHkeyClassesRoot, L"Folder\\shell\\Tolvex5\\command\\extra");
    Choose({{2, 2}, {3, 1}});

    world.form.Click(ControlId::comInstall0);

    EXPECT_EQ(CommandKeys(), "0001000100");
    EXPECT_EQ(Stored(L"Folder\\shell\\Tolvex3\\command"), world.StoredCommandLine(3));
    EXPECT_EQ(Stored(L"*\\shell\\Tolvex4\\command"), world.StoredCommandLine(4));
    EXPECT_TRUE(Exists(L"*\\shell"));
    EXPECT_EQ(world.LastMessage(), L"インストールに成功しました！");
}

TEST_F(RegistrationTest, UninstallRemovesAllTenKeysAndKeepsTheChoices) {
    Choose({{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}});
    world.form.Click(ControlId::comInstall0);
    ASSERT_EQ(CommandKeys(), "1111111111");
    const std::wstring before = world.ListState();

    world.fmain.OnClick(ControlId::comInstall1);

    EXPECT_EQ(CommandKeys(), "0000000000");
    ASSERT_EQ(world.toolkit.messages.size(), 2u);
    EXPECT_EQ(world.LastMessage(), L"アンインストールに成功しました！");
    EXPECT_EQ(world.toolkit.messages.back().icon, MessageIcon::Information);
    EXPECT_EQ(world.ListState(), before);
}

// After every walk the uninstall button is enabled exactly when a command key is left,
// whatever the walk was and however it ended.
TEST_F(RegistrationTest, UninstallButtonFollowsTheKeysLeftAfterEachWalk) {
    struct Step {
        const char* name;
        std::vector<std::pair<int, std::int32_t>> chosen;
        ControlId button;
        bool plantKeyLeft;  // before the click: a folder key of command 4 that cannot be removed
        bool uninstallEnabled;
    };
    const Step steps[] = {
        {"install one target of one command", {{2, 2}}, ControlId::comInstall0, false, true},
        {"uninstall", {{2, 2}}, ControlId::comInstall1, false, false},
        {"install all",
         {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}},
         ControlId::comInstall0,
         false,
         true},
        {"install nothing", {}, ControlId::comInstall0, false, false},
        {"install nothing, a key left", {}, ControlId::comInstall0, true, true},
        {"uninstall, the key left", {}, ControlId::comInstall1, false, true},
    };
    ASSERT_FALSE(world.form.Enabled(ControlId::comInstall1)) << "nothing installed at start-up";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.plantKeyLeft) {
            world.probe.Create(kHkeyClassesRoot, L"Folder\\shell\\Tolvex4");
            world.registry.SetReadOnly(kHkeyClassesRoot, "Folder\\shell\\Tolvex4");
        }
        Choose(step.chosen);
        world.fmain.OnClick(step.button);
        EXPECT_EQ(world.form.Enabled(ControlId::comInstall1), step.uninstallEnabled);
    }
    EXPECT_EQ(world.LastMessage(), L"アンインストールに失敗しました。");
}

TEST_F(RegistrationTest, UninstallWithNothingInstalledSucceedsWithoutNotice) {
    world.fmain.OnClick(ControlId::comInstall1);

    EXPECT_EQ(world.LastMessage(), L"アンインストールに成功しました！");
    EXPECT_EQ(world.toolkit.associationNotices, 0);
}

TEST_F(RegistrationTest, InstallWithNothingCheckedRemovesEverything) {
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex2");
    Choose({});

    world.fmain.OnClick(ControlId::comInstall0);

    EXPECT_EQ(CommandKeys(), "0000000000");
    EXPECT_EQ(world.LastMessage(), L"インストールに成功しました！");
}

TEST_F(RegistrationTest, EmptyCaptionSetsTheDefaultValueWithoutData) {
    DialogWorld blank;
    blank.StageProgramFiles("[Menu1]\r\nTitle=\r\n");
    ASSERT_TRUE(blank.Start());
    blank.form.List().SetChecked(1, false);
    blank.form.List().SetItemData(0, 1);

    blank.form.Click(ControlId::comInstall0);

    EXPECT_EQ(blank.probe.Bytes(kHkeyClassesRoot, L"*\\shell\\Tolvex1"), std::string());
    EXPECT_EQ(blank.probe.Type(kHkeyClassesRoot, L"*\\shell\\Tolvex1"), kRegSz);
    EXPECT_TRUE(blank.probe.Exists(kHkeyClassesRoot, L"*\\shell\\Tolvex1\\command"));
}

TEST_F(RegistrationTest, AKeyThatCannotBeRemovedFailsTheUninstall) {
    world.probe.Create(kHkeyClassesRoot, L"Folder\\shell\\Tolvex4");
    world.registry.SetReadOnly(kHkeyClassesRoot, "Folder\\shell\\Tolvex4");

    world.fmain.OnClick(ControlId::comInstall1);

    ASSERT_EQ(world.toolkit.messages.size(), 1u);
    EXPECT_EQ(world.LastMessage(), L"アンインストールに失敗しました。");
    EXPECT_EQ(world.toolkit.messages.back().icon, MessageIcon::Error);
    EXPECT_TRUE(Exists(L"Folder\\shell\\Tolvex4"));
}

// A key that nobody may open (a DACL that denies everyone everything) is still there:
// the uninstall fails, and ｱﾝｲﾝｽﾄｰﾙ stays enabled.
TEST_F(RegistrationTest, AKeyThatCannotBeOpenedIsNotTakenForRemoved) {
    world.probe.Create(kHkeyClassesRoot, L"Folder\\shell\\Tolvex3\\command");
    world.registry.SetFaultHook([](const RegistryCall& call) {
        const bool locked = call.path.find("Folder\\shell\\Tolvex3") != std::string::npos;
        return locked &&
                       (call.op == RegistryOp::OpenKey || call.op == RegistryOp::OpenKeyAsItself ||
                        call.op == RegistryOp::OpenChild)
                   ? kErrorAccessDenied
                   : kErrorSuccess;
    });

    world.fmain.OnClick(ControlId::comInstall1);
    world.registry.SetFaultHook(nullptr);

    EXPECT_EQ(world.LastMessage(), L"アンインストールに失敗しました。");
    EXPECT_EQ(world.toolkit.messages.back().icon, MessageIcon::Error);
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall1));
    EXPECT_TRUE(Exists(L"Folder\\shell\\Tolvex3\\command"));
}

// The walk reaches every key under the ten places as itself, one level at a time by its
// UTF-16 name: no open or creation by path, no listing in the code page, no deletion by
// name.
TEST_F(RegistrationTest, TheWalkOpensAndDeletesTheKeysOnlyAsThemselves) {
    for (const CommandKeyPlace& place : kCommandKeys) {
        world.probe.Create(kHkeyClassesRoot, place.commandSubkey + std::wstring(L"\\old"));
    }
    Choose({{0, 3}, {3, 1}});
    std::vector<std::string> following;
    world.registry.SetFaultHook([&](const RegistryCall& call) {
        const bool underTheTen = call.path.find("\\shell\\Tolvex") != std::string::npos;
        const bool byPathOrCodePage =
            call.op == RegistryOp::OpenKey || call.op == RegistryOp::OpenKeyAsItself ||
            call.op == RegistryOp::CreateKey || call.op == RegistryOp::EnumKey ||
            call.op == RegistryOp::DeleteKey;
        if (underTheTen && byPathOrCodePage) {
            following.push_back(call.path);
        }
        return kErrorSuccess;
    });

    world.form.Click(ControlId::comInstall0);
    world.fmain.OnClick(ControlId::comInstall1);
    world.registry.SetFaultHook(nullptr);

    EXPECT_EQ(following, std::vector<std::string>());
    EXPECT_EQ(CommandKeys(), "0000000000");
    EXPECT_EQ(world.LastMessage(), L"アンインストールに成功しました！");
}

// A subkey that cannot be removed fails the install before anything is changed: the key
// before it in the walk is not written either.
TEST_F(RegistrationTest, ASubkeyThatCannotBeRemovedFailsTheInstall) {
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex2\\command");
    world.registry.SetReadOnly(kHkeyClassesRoot, R"(*\shell\Tolvex2\command)");
    Choose({{0, 1}});

    world.form.Click(ControlId::comInstall0);

    EXPECT_EQ(world.LastMessage(), L"インストールに失敗しました。");
    EXPECT_EQ(CommandKeys(), "0100000000");
    EXPECT_EQ(world.toolkit.associationNotices, 0);
}

// A failed write at each position of the walk: the keys before it are done, the failing
// key is removed (holding its caption when only its command line failed), the keys after
// it are untouched, and the failure box is shown.
TEST(RegistrationFaults, AWriteFailingAtEachPositionStopsTheWalkThere) {
    for (int failing = 0; failing < 20; ++failing) {
        DialogWorld world;
        world.StageProgramFiles();
        for (const CommandKeyPlace& place : kCommandKeys) {
            world.probe.Create(kHkeyClassesRoot, place.key + std::wstring(L"\\old"));
        }
        ASSERT_TRUE(world.Start());
        int writes = 0;
        world.registry.SetFaultHook([&](const RegistryCall& call) {
            if (call.op != RegistryOp::SetValue) return kErrorSuccess;
            return writes++ == failing ? kErrorAccessDenied : kErrorSuccess;
        });

        world.form.Click(ControlId::comInstall0);
        world.registry.SetFaultHook(nullptr);

        SCOPED_TRACE(failing);
        const int failingKey = failing / 2;
        for (int key = 0; key < 10; ++key) {
            const std::wstring path = kCommandKeys[key].key;
            const bool untouched = key > failingKey;
            EXPECT_EQ(world.probe.Exists(kHkeyClassesRoot, path + L"\\old"), untouched) << key;
            const bool written = key < failingKey || (key == failingKey && failing % 2 == 1);
            EXPECT_EQ(world.probe.Bytes(kHkeyClassesRoot, path).has_value(), written) << key;
            const std::wstring command = kCommandKeys[key].commandSubkey;
            EXPECT_EQ(world.probe.Bytes(kHkeyClassesRoot, command).has_value(), key < failingKey);
            // A command line that failed to be written leaves its key created but empty.
            EXPECT_EQ(world.probe.Exists(kHkeyClassesRoot, command),
                      key < failingKey || (key == failingKey && failing % 2 == 1));
        }
        EXPECT_EQ(world.LastMessage(), L"インストールに失敗しました。");
        EXPECT_EQ(world.toolkit.messages.size(), 1u);
        EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
    }
}

}  // namespace
}  // namespace tolvex::testing
