// Only its own keys, on the real registry: a walk that finds a registry link at any level
// of the ten places, or a key it may not change, changes nothing and says so; names that
// the code page spells otherwise are removed by their own names; a link swapped in while
// walks run is never followed.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "registration/command_keys.h"
#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/registry_link.h"
#include "tests/support/win32_user_key.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

constexpr wchar_t kFailed[] = L"インストールに失敗しました。";
constexpr wchar_t kUninstallFailed[] = L"アンインストールに失敗しました。";

// What the ten places hold, each with everything under it.
std::wstring TenKeys() {
    std::wstring text;
    for (const CommandKeyPlace& place : kCommandKeys) {
        text += std::wstring(place.key) + L":\n" + ContentsOf(place.key);
    }
    return text;
}

void CheckAll(const DialogDriver& dialog) {
    for (int index = 0; index < kCommandCount; ++index) dialog.SetChecked(index, true);
}

// Creates HKEY_CLASSES_ROOT\path by its UTF-16 names, with a default value.
void CreateKey(const std::wstring& path) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::wstring text = L"planted";
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

class WalkTest : public DialogTest {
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
    static std::wstring Victim() { return testing::CurrentUserKeyPath(kVictimKey); }

    std::wstring victim_;
};

struct LinkCase {
    const char* name;
    TargetFlags target;
    int command;
    bool atCommandSubkey;  // the link is the "command" subkey of a real command key
};

void PrintTo(const LinkCase& value, std::ostream* out) { *out << value.name; }

class RegistryLinkTest : public WalkTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    const CommandKeyPlace& Place() const {
        return CommandKeyOf(GetParam().target, GetParam().command);
    }
    // The planted link's place: the command key, or its "command" subkey under a real key.
    std::wstring LinkPath() const {
        return GetParam().atCommandSubkey ? Place().commandSubkey : Place().key;
    }
    void Plant() {
        RegisterCommand(Target::Files, 1, L"old", L"old command");
        if (GetParam().atCommandSubkey) {
            RegisterCommand(GetParam().target == TargetFiles ? Target::Files : Target::Folders,
                            GetParam().command, L"old", L"old command");
            RegDeleteKeyW(HKEY_CLASSES_ROOT, Place().commandSubkey);
        }
        PlantLink(LinkPath(), Victim());
        ASSERT_TRUE(IsLink(LinkPath()));
        // Through the link, the place shows the victim's own values.
        ASSERT_EQ(DefaultValue(LinkPath()), L"the victim's own default");
    }
};

// A link among the keys a walk would delete stops it before its first change.
TEST_P(RegistryLinkTest, InstallAndUninstallRefuseTheLinkAndChangeNothing) {
    Plant();
    const std::wstring before = TenKeys();
    const DialogDriver dialog = StartDialog();
    EXPECT_TRUE(dialog.Enabled(comInstall1));
    CheckAll(dialog);

    ExpectBoxAfterClick(dialog, process_->Id(), comInstall0, kFailed, BoxIcon::Error);
    EXPECT_EQ(VictimContents(), victim_) << "the install wrote or deleted through the link";
    EXPECT_EQ(TenKeys(), before);

    ExpectBoxAfterClick(dialog, process_->Id(), comInstall1, kUninstallFailed, BoxIcon::Error);
    EXPECT_EQ(VictimContents(), victim_) << "the uninstall deleted through the link";
    EXPECT_EQ(TenKeys(), before);
    EXPECT_TRUE(IsLink(LinkPath()));
    EXPECT_TRUE(dialog.Enabled(comInstall1));
}

INSTANTIATE_TEST_SUITE_P(Places, RegistryLinkTest,
                         ::testing::Values(LinkCase{"FileKeyOfCommand5", TargetFiles, 5, false},
                                           LinkCase{"CommandSubkeyOfFolderKey2", TargetFolders, 2,
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AboveCase {
    const char* name;
    const wchar_t* link;  // "*", "*\shell" or "Folder\shell"
    bool toVictim;        // else to a key that does not exist
};

void PrintTo(const AboveCase& value, std::ostream* out) { *out << value.name; }

constexpr wchar_t kNowhere[] = L"Software\\TolvexNowhere";

bool UserKeyExists(const wchar_t* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// The victim holds keys named like command keys wherever a link above the ten places
// would lead the walk: "Tolvex3" for a link at "shell", "shell\Tolvex3" for one at "*".
class LinkAboveTest : public WalkTest, public ::testing::WithParamInterface<AboveCase> {
protected:
    void SetUp() override {
        WalkTest::SetUp();
        RegDeleteTreeW(HKEY_CURRENT_USER, kNowhere);
        for (const wchar_t* name : {L"\\Tolvex3\\command", L"\\shell\\Tolvex3\\command"}) {
            HKEY key = nullptr;
            RegCreateKeyExW(HKEY_CURRENT_USER, (std::wstring(kVictimKey) + name).c_str(), 0,
                            nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
            RegCloseKey(key);
        }
        victim_ = VictimContents();
        saved_.emplace(GetParam().link);
        PlantLink(GetParam().link,
                  GetParam().toVictim ? Victim() : testing::CurrentUserKeyPath(kNowhere));
        ASSERT_TRUE(IsLink(GetParam().link));
    }
    void TearDown() override {
        saved_.reset();
        RegDeleteTreeW(HKEY_CURRENT_USER, kNowhere);
        WalkTest::TearDown();
    }

    std::optional<SavedClassesKey> saved_;
};

TEST_P(LinkAboveTest, StartUpFindsNothingAndInstallChangesNothing) {
    const DialogDriver dialog = StartDialog();
    EXPECT_FALSE(dialog.Enabled(comInstall1)) << "a key behind the link taken for a command";
    CheckAll(dialog);

    ExpectBoxAfterClick(dialog, process_->Id(), comInstall0, kFailed, BoxIcon::Error);

    EXPECT_EQ(VictimContents(), victim_) << "the install wrote or deleted through the link";
    EXPECT_FALSE(UserKeyExists(kNowhere)) << "the install created the link's target";
    EXPECT_TRUE(IsLink(GetParam().link));
}

INSTANTIATE_TEST_SUITE_P(Levels, LinkAboveTest,
                         ::testing::Values(AboveCase{"Star", L"*", true},
                                           AboveCase{"StarShell", L"*\\shell", true},
                                           AboveCase{"FolderShell", L"Folder\\shell", true},
                                           AboveCase{"StarShellToNowhere", L"*\\shell", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Names that code page 932 spells with a backslash (U+00A5 becomes 0x5C, U+00B7 becomes
// the bytes of U+30FB) beside links named like their first part, and a name that it
// cannot spell: a link in the tree stops the walk with nothing done; without the links
// the names are removed by their own.
TEST_F(WalkTest, BestFitNamesBesideLinksAndNamesTheCodePageCannotSpell) {
    struct Form {
        const wchar_t* key;
        const wchar_t* name;  // spelled in code page 932 as the link's name, "\", "Child"
        const wchar_t* link;
    };
    const Form forms[] = {{L"*\\shell\\Tolvex1", L"\u00B7\u00A5Child", L"\u30FB"},
                          {L"Folder\\shell\\Tolvex2", L"v\u00A5Child", L"v"}};
    for (const Form& form : forms) {
        CreateKey(std::wstring(form.key) + L"\\command");
        CreateKey(std::wstring(form.key) + L"\\" + form.name + L"\\inner");
        PlantLink(std::wstring(form.key) + L"\\" + form.link, Victim());
    }
    CreateKey(L"*\\shell\\Tolvex1\\\uD55C\uAD6D");
    const std::wstring before = TenKeys();
    const DialogDriver dialog = StartDialog();
    CheckAll(dialog);

    ExpectBoxAfterClick(dialog, process_->Id(), comInstall0, kFailed, BoxIcon::Error);
    EXPECT_EQ(VictimContents(), victim_);
    EXPECT_EQ(TenKeys(), before);

    for (const Form& form : forms) RemoveLink(std::wstring(form.key) + L"\\" + form.link);
    ExpectSuccessBox(dialog, process_->Id(), comInstall1, kUninstalled);
    EXPECT_EQ(VictimContents(), victim_);
    for (const CommandKeyPlace& place : kCommandKeys) EXPECT_FALSE(KeyExists(place.key));
    EXPECT_FALSE(dialog.Enabled(comInstall1));
}

// A key that everyone may read but nobody may change, last in the walk's order: an
// install with other captions and an uninstall both leave the ten keys as they were.
TEST_F(WalkTest, AKeyThatCannotBeChangedLeavesAllTenKeysAsTheyWere) {
    for (const CommandKeyPlace& place : kCommandKeys) {
        RegisterCommand(place.target == TargetFiles ? Target::Files : Target::Folders,
                        place.command, L"other caption", L"other command line");
    }
    const CommandKeyPlace& locked = CommandKeyOf(TargetFolders, 5);
    AllowEveryoneToRead(locked.key);
    const std::wstring before = TenKeys();
    const DialogDriver dialog = StartDialog();

    ExpectBoxAfterClick(dialog, process_->Id(), comInstall0, kFailed, BoxIcon::Error);
    EXPECT_EQ(TenKeys(), before);
    ExpectBoxAfterClick(dialog, process_->Id(), comInstall1, kUninstallFailed, BoxIcon::Error);
    EXPECT_EQ(TenKeys(), before);
    EXPECT_TRUE(dialog.Enabled(comInstall1));

    AllowEveryone(locked.key);
}

// A key that may only be read is there: start-up offers to uninstall it, and the
// uninstall reports that it cannot.
TEST_F(WalkTest, AReadOnlyKeyAtStartUpIsInstalled) {
    const CommandKeyPlace& locked = CommandKeyOf(TargetFolders, 3);
    RegisterCommand(Target::Folders, 3, L"caption", L"command line");
    AllowEveryoneToRead(locked.key);
    const DialogDriver dialog = StartDialog();

    EXPECT_TRUE(dialog.Enabled(comInstall1));
    EXPECT_TRUE(dialog.Checked(2));
    EXPECT_EQ(dialog.ItemData(2), TargetFolders);
    ExpectBoxAfterClick(dialog, process_->Id(), comInstall1, kUninstallFailed, BoxIcon::Error);
    EXPECT_EQ(DefaultValue(locked.key), L"caption");

    AllowEveryone(locked.key);
}

// A key that nobody may open at all is there too: the uninstall fails and stays offered,
// and removes nothing else.
TEST_F(WalkTest, UninstallOfAKeyThatNobodyMayOpenFailsAndStaysEnabled) {
    const DialogDriver dialog = StartDialog();
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    const CommandKeyPlace& locked = CommandKeyOf(TargetFolders, 3);
    DenyEveryone(locked.commandSubkey);
    DenyEveryone(locked.key);
    HKEY probe = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, locked.key, 0, KEY_READ, &probe),
              ERROR_ACCESS_DENIED);

    ExpectBoxAfterClick(dialog, process_->Id(), comInstall1, kUninstallFailed, BoxIcon::Error);
    EXPECT_TRUE(dialog.Enabled(comInstall1)) << "a key is left to remove";

    AllowEveryone(locked.key);
    AllowEveryone(locked.commandSubkey);
    EXPECT_TRUE(KeyExists(locked.commandSubkey));
    EXPECT_TRUE(KeyExists(CommandKeyOf(TargetFiles, 3).key)) << "the other keys were removed";
}

// Creates the keys f0000 to f1999 under the key of the root.
void CreateFillers(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    for (int filler = 0; filler < 2000; ++filler) {
        wchar_t name[8];
        swprintf(name, 8, L"f%04d", filler);
        HKEY child = nullptr;
        RegCreateKeyExW(key, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr);
        RegCloseKey(child);
    }
    RegCloseKey(key);
}

// The wide race: a command key holds 2,000 subkeys whose names the victim has too; once
// the walk has deleted the first of them, the key is renamed and a link to the victim
// takes its place, while the walk is still in the others.
TEST_F(WalkTest, AKeyReplacedByALinkWhileItsSubkeysAreDeletedLeavesTheVictimAlone) {
    CreateFillers(HKEY_CURRENT_USER, kVictimKey);
    victim_ = VictimContents();
    const std::wstring place = CommandKeyOf(TargetFiles, 1).key;
    constexpr wchar_t kRenamed[] = L"TolvexRenamed";
    const DialogDriver dialog = StartDialog();
    CheckAll(dialog);
    for (int walk = 0; walk < 3; ++walk) {
        CreateFillers(HKEY_CLASSES_ROOT, place);
        PostMessageW(dialog.Control(comInstall0), BM_CLICK, 0, 0);
        const auto deadline = GetTickCount64() + 10000;
        while (KeyExists(place + L"\\f0000") && GetTickCount64() < deadline) {
        }
        // Renamed at once with all it holds, as a hostile process does it.
        RegRenameKey(HKEY_CLASSES_ROOT, place.c_str(), kRenamed);
        try {
            PlantLink(place, Victim());
        } catch (const std::runtime_error&) {
            // The walk has already written the key again.
        }
        const auto box = WaitForMessageBox(process_->Id());
        ASSERT_TRUE(box.has_value());
        PressOk(box->window);
        WaitFor([&] { return MessageBoxes(process_->Id()).empty(); });
        RemoveLink(place);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, place.c_str());
        RegDeleteTreeW(HKEY_CLASSES_ROOT, (std::wstring(L"*\\shell\\") + kRenamed).c_str());
        EXPECT_EQ(VictimContents(), victim_) << "walk " << walk;
    }
}

// While walks run, another thread puts a link to the victim in the place of a command
// key, or of its "command" subkey, takes it away again and so on, as fast as it can.
class RaceTest : public WalkTest, public ::testing::WithParamInterface<bool> {
protected:
    std::wstring SwappedPath() const {
        const CommandKeyPlace& place = CommandKeyOf(TargetFiles, 1);
        return GetParam() ? place.commandSubkey : place.key;
    }
    void Swap() {
        const std::wstring path = SwappedPath();
        const std::wstring target = Victim();
        while (!stop_) {
            Sleep(1);
            RemoveLink(path);
            RegDeleteTreeW(HKEY_CLASSES_ROOT, path.c_str());
            try {
                PlantLink(path, target);
                ++swaps_;
            } catch (const std::runtime_error&) {
                // The walk has just created a key there.
            }
        }
    }

    std::atomic<bool> stop_ = false;
    std::atomic<int> swaps_ = 0;
};

TEST_P(RaceTest, TheVictimNeverLosesOrGainsAnything) {
    const DialogDriver dialog = StartDialog();
    CheckAll(dialog);
    // The first install makes "*\shell" as an ordinary key, before a link's creation can.
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    std::thread swapper([this] { Swap(); });
    constexpr int kWalks = 10;
    int boxes = 0;
    for (int walk = 0; walk < kWalks; ++walk) {
        dialog.Click(comInstall0);
        const auto box = WaitForMessageBox(process_->Id());
        if (!box) break;
        ++boxes;
        PressOk(box->window);
        WaitFor([&] { return MessageBoxes(process_->Id()).empty(); });
    }
    stop_ = true;
    swapper.join();

    EXPECT_EQ(boxes, kWalks);
    EXPECT_GT(swaps_, kWalks);
    EXPECT_EQ(VictimContents(), victim_);
}

INSTANTIATE_TEST_SUITE_P(Swapped, RaceTest, ::testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "CommandSubkey" : "CommandKey");
});

}  // namespace
}  // namespace tolvex::e2e
