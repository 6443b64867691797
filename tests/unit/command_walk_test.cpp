// The walk over the ten command keys, driven through the dialog on the in-memory
// registry: all or nothing, links refused at every level, names that the code page
// cannot spell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog/command_keys.h"
#include "dialog/command_walk.h"
#include "tests/support/dialog_world.h"

namespace tolvex::testing {
namespace {

// What the store holds below a key of HKEY_LOCAL_MACHINE, recursively, read by the ANSI
// calls from the root: key names, value names, types and bytes.
void Dump(Registry& registry, const std::string& path, std::string& text) {
    KeyHandle key = 0;
    if (registry.OpenKeyEx(kHkeyLocalMachine, path, kKeyRead, key) != kErrorSuccess) {
        text += "<" + path + " not readable>\n";
        return;
    }
    for (std::uint32_t index = 0;; ++index) {
        char name[600];
        std::uint32_t length = sizeof name;
        std::uint32_t type = 0;
        std::uint32_t size = 0;
        if (registry.EnumValue(key, index, name, length, &type, &size) != kErrorSuccess) break;
        std::string data(size, '\0');
        registry.QueryValueEx(key, name, &type, reinterpret_cast<std::uint8_t*>(data.data()),
                              &size);
        text.append(path).append(" [").append(name).append("] ");
        text.append(std::to_string(type)).append(" ").append(data).append("\n");
    }
    std::vector<std::string> children;
    for (std::uint32_t index = 0;; ++index) {
        char name[600];
        if (registry.EnumKey(key, index, name, sizeof name) != kErrorSuccess) break;
        children.emplace_back(name);
    }
    registry.CloseKey(key);
    for (const std::string& child : children) {
        std::string childPath = path;
        childPath.append("\\").append(child);
        text.append(childPath).append("\n");
        Dump(registry, childPath, text);
    }
}

class CommandWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.StageProgramFiles();
        ASSERT_TRUE(world.Start());
    }
    static std::wstring Machine(const std::wstring& path) { return L"Software\\Classes\\" + path; }
    // Creates the key and the keys on its path by their UTF-16 names.
    void Create(const std::wstring& path) {
        KeyHandle parent = RootHandle(kHkeyLocalMachine);
        const std::wstring full = Machine(path);
        for (std::size_t start = 0, end = 0; end != std::wstring::npos; start = end + 1) {
            end = full.find(L'\\', start);
            KeyHandle key = 0;
            std::uint32_t disposition = 0;
            ASSERT_EQ(world.registry.CreateChildAsItself(parent, full.substr(start, end - start), 0,
                                                         kKeyAllAccess, key, disposition),
                      kErrorSuccess);
            if (parent != RootHandle(kHkeyLocalMachine)) world.registry.CloseKey(parent);
            parent = key;
        }
        world.registry.CloseKey(parent);
    }
    bool Exists(const std::wstring& path) {
        return world.probe.Exists(kHkeyLocalMachine, Machine(path));
    }
    // Gives the key the value that marks a registry link.
    void MarkLink(const std::wstring& path) {
        Create(path);
        KeyHandle key = 0;
        ASSERT_EQ(world.registry.OpenKeyEx(kHkeyLocalMachine, world.ansi->ToAnsi(Machine(path)),
                                           kKeyAllAccess, key),
                  kErrorSuccess);
        const std::string target = R"(\Registry\Machine\Software\Victim)";
        world.registry.SetValueEx(key, "SymbolicLinkValue", kRegLink,
                                  reinterpret_cast<const std::uint8_t*>(target.data()),
                                  static_cast<std::uint32_t>(target.size()));
        world.registry.CloseKey(key);
    }
    std::string Snapshot() {
        std::string text;
        Dump(world.registry, "Software", text);
        return text;
    }
    // The ten keys as another install left them, one with a deeper subtree, and a victim
    // key beside them.
    void PlantOldKeys() {
        for (const CommandKeyPlace& place : kCommandKeys) Create(place.commandSubkey);
        Create(L"*\\shell\\Tolvex2\\command\\deep\\deeper");
        world.probe.Create(kHkeyLocalMachine, L"Software\\Victim\\Child");
    }
    void CheckAll() {
        for (int index = 0; index < kCommandCount; ++index) {
            world.form.List().SetChecked(index, true);
            world.form.List().SetItemData(index, kBothTargets);
        }
    }

    DialogWorld world;
};

struct Blocker {
    const char* name;
    const wchar_t* path;
    bool link;             // marked as a link, or else made read-only
    bool blocksUninstall;  // a read-only parent keeps only an install from creating under it
};

void PrintTo(const Blocker& blocker, std::ostream* out) { *out << blocker.name; }

class AllOrNothingTest : public CommandWalkTest, public ::testing::WithParamInterface<Blocker> {};

// Whatever stops the walk before its first change leaves every key as it was, for an
// install with other captions and for an uninstall alike.
TEST_P(AllOrNothingTest, NothingChangesAndTheFailureBoxShows) {
    PlantOldKeys();
    const Blocker& blocker = GetParam();
    if (blocker.link) {
        MarkLink(blocker.path);
    } else {
        world.registry.SetReadOnly(kHkeyLocalMachine, world.ansi->ToAnsi(Machine(blocker.path)));
    }
    const std::string before = Snapshot();
    CheckAll();

    world.form.Click(ControlId::comInstall0);

    EXPECT_EQ(world.LastMessage(), L"インストールに失敗しました。");
    EXPECT_EQ(Snapshot(), before);
    if (blocker.blocksUninstall) {
        world.form.Click(ControlId::comInstall1);
        EXPECT_EQ(world.LastMessage(), L"アンインストールに失敗しました。");
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(world.form.Enabled(ControlId::comInstall1));
    }
    EXPECT_EQ(world.toolkit.associationNotices, 0);
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, AllOrNothingTest,
    ::testing::Values(Blocker{"ReadOnlyLastCommandKey", L"Folder\\shell\\Tolvex5", false, true},
                      Blocker{"ReadOnlyDeepSubkey", L"*\\shell\\Tolvex2\\command\\deep\\deeper",
                              false, true},
                      Blocker{"ReadOnlyShell", L"Folder\\shell", false, false},
                      Blocker{"LinkAtCommandKey", L"Folder\\shell\\Tolvex4", true, true},
                      Blocker{"LinkAtCommandSubkey", L"*\\shell\\Tolvex3\\command", true, true},
                      Blocker{"LinkAtStar", L"*", true, true},
                      Blocker{"LinkAtStarShell", L"*\\shell", true, true},
                      Blocker{"LinkAtFolderShell", L"Folder\\shell", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Names are listed, kept and opened in UTF-16: a name that the code page cannot spell,
// or spells with a backslash, is removed like any other.
TEST_F(CommandWalkTest, SubkeysThatTheCodePageCannotSpellAreRemoved) {
    for (const wchar_t* name : {L"\u00B7\u00A5b\\child", L"\uD55C\uAD6D", L"\u30FB\\b"}) {
        Create(std::wstring(L"*\\shell\\Tolvex1\\") + name);
    }
    world.probe.Create(kHkeyLocalMachine, L"Software\\Victim\\b");

    world.fmain.OnClick(ControlId::comInstall1);

    EXPECT_EQ(world.LastMessage(), L"アンインストールに成功しました！");
    EXPECT_FALSE(Exists(L"*\\shell\\Tolvex1"));
    EXPECT_TRUE(world.probe.Exists(kHkeyLocalMachine, L"Software\\Victim\\b"));
    EXPECT_FALSE(world.form.Enabled(ControlId::comInstall1));
}

// Installing creates a missing "shell" and the ten keys through their parents' handles;
// the probe of start-up then finds them where the walk wrote them.
TEST_F(CommandWalkTest, InstallCreatesMissingLevelsAndStartUpFindsTheKeys) {
    Create(L"Folder");
    CheckAll();

    world.form.Click(ControlId::comInstall0);

    EXPECT_EQ(world.LastMessage(), L"インストールに成功しました！");
    for (const CommandKeyPlace& place : kCommandKeys) {
        EXPECT_TRUE(world.probe.Bytes(kHkeyLocalMachine, Machine(place.commandSubkey)))
            << world.ansi->ToAnsi(place.key);
    }
    const CommandKeySet installed = InstalledCommandKeys(world.services);
    EXPECT_EQ(std::count(installed.begin(), installed.end(), true), 10);
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall1));
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace tolvex::testing
