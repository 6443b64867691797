// Only its own keys: registry links planted at the ten places or at a "command" subkey
// are removed as links, never followed to the key they name; a key that nobody may open
// is not taken for removed.
#include <gtest/gtest.h>

#include "dialog/command_keys.h"
#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/registry_link.h"
#include "tests/support/win32_user_key.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

const std::wstring kUninstalled = std::wstring(L"アン") + kInstalled;

struct LinkCase {
    const char* name;
    TargetFlags target;
    int command;
    bool atCommandSubkey;  // the link is the "command" subkey of a real command key
};

void PrintTo(const LinkCase& value, std::ostream* out) { *out << value.name; }

class RegistryLinkTest : public DialogTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        CreateVictim();
        victim_ = VictimContents();
        ASSERT_NE(victim_.find(L"Child"), std::wstring::npos) << victim_;
    }
    void TearDown() override {
        DialogTest::TearDown();
        RemoveVictim();
    }

    const CommandKeyPlace& Place() const {
        return CommandKeyOf(GetParam().target, GetParam().command);
    }
    // The planted link's place: the command key, or its "command" subkey under a real key.
    std::wstring LinkPath() const {
        return GetParam().atCommandSubkey ? Place().commandSubkey : Place().key;
    }
    void Plant() {
        RemoveAllCommandKeys();
        if (GetParam().atCommandSubkey) {
            RegisterCommand(GetParam().target == TargetFiles ? Target::Files : Target::Folders,
                            GetParam().command, L"old", L"old command");
            RegDeleteKeyW(HKEY_CLASSES_ROOT, Place().commandSubkey);
        }
        PlantLink(LinkPath(), testing::CurrentUserKeyPath(kVictimKey));
        ASSERT_TRUE(IsLink(LinkPath()));
        // Through the link, the place shows the victim's own values.
        ASSERT_EQ(DefaultValue(LinkPath()), L"the victim's own default");
    }

    std::wstring victim_;
};

TEST_P(RegistryLinkTest, InstallAndUninstallRemoveTheLinkAndLeaveItsTargetAlone) {
    Plant();
    const DialogDriver dialog = StartDialog();
    for (int index = 0; index < 5; ++index) dialog.SetChecked(index, true);
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);

    EXPECT_EQ(VictimContents(), victim_) << "the install wrote or deleted through the link";
    EXPECT_FALSE(IsLink(LinkPath())) << "the install left the link";
    EXPECT_FALSE(IsLink(Place().key));
    EXPECT_EQ(DefaultValue(Place().commandSubkey),
              CommandLineOf(folder_.Path(), GetParam().command));

    Plant();
    ExpectSuccessBox(dialog, process_->Id(), comInstall1, kUninstalled);

    EXPECT_EQ(VictimContents(), victim_) << "the uninstall deleted through the link";
    EXPECT_FALSE(IsLink(LinkPath())) << "the uninstall left the link";
    for (const CommandKeyPlace& place : kCommandKeys) EXPECT_FALSE(KeyExists(place.key));
    EXPECT_FALSE(dialog.Enabled(comInstall1));
}

INSTANTIATE_TEST_SUITE_P(Places, RegistryLinkTest,
                         ::testing::Values(LinkCase{"FileKeyOfCommand5", TargetFiles, 5, false},
                                           LinkCase{"CommandSubkeyOfFolderKey2", TargetFolders, 2,
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A key and its "command" subkey with a DACL that denies everyone everything: opening it
// reports "access denied", not "not found", so it is still there.
TEST_F(DialogTest, UninstallOfAKeyThatNobodyMayOpenFailsAndStaysEnabled) {
    const DialogDriver dialog = StartDialog();
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    const CommandKeyPlace& locked = CommandKeyOf(TargetFolders, 3);
    DenyEveryone(locked.commandSubkey);
    DenyEveryone(locked.key);
    HKEY probe = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, locked.key, 0, KEY_READ, &probe),
              ERROR_ACCESS_DENIED);

    ExpectBoxAfterClick(dialog, process_->Id(), comInstall1, L"アンインストールに失敗しました。",
                        BoxIcon::Error);
    EXPECT_TRUE(dialog.Enabled(comInstall1)) << "a key is left to remove";

    AllowEveryone(locked.key);
    AllowEveryone(locked.commandSubkey);
    EXPECT_TRUE(KeyExists(locked.commandSubkey));
    EXPECT_FALSE(KeyExists(CommandKeyOf(TargetFiles, 3).key)) << "the other keys were removed";
}

}  // namespace
}  // namespace tolvex::e2e
