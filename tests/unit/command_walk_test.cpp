// The walk over the ten command keys, driven through the dialog on the in-memory
// registry: all or nothing, links refused at every level, names that the code page
// cannot spell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "registration/command_keys.h"
#include "registration/command_walk.h"
#include "registry/key_level.h"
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
    // Creates the key and the keys on its path by their UTF-16 names, with the options.
    void Create(const std::wstring& path, std::uint32_t options = kRegOptionNonVolatile) {
        KeyHandle parent = RootHandle(kHkeyLocalMachine);
        const std::wstring full = Machine(path);
        for (std::size_t start = 0, end = 0; end != std::wstring::npos; start = end + 1) {
            end = full.find(L'\\', start);
            KeyHandle key = 0;
            std::uint32_t disposition = 0;
            ASSERT_EQ(world.registry.CreateChildAsItself(parent, full.substr(start, end - start),
                                                         options, kKeyAllAccess, key, disposition),
                      kErrorSuccess);
            if (parent != RootHandle(kHkeyLocalMachine)) world.registry.CloseKey(parent);
            parent = key;
        }
        world.registry.CloseKey(parent);
    }
    bool Exists(const std::wstring& path) {
        return world.probe.Exists(kHkeyLocalMachine, Machine(path));
    }
    // The whole names of the key's subkeys, the key reached level by level by its names.
    std::vector<std::wstring> Children(const std::vector<std::wstring>& names) {
        std::vector<std::wstring> children;
        std::vector<KeyHandle> opened = {RootHandle(kHkeyLocalMachine)};
        std::vector<std::wstring> path = {L"Software", L"Classes"};
        path.insert(path.end(), names.begin(), names.end());
        for (const std::wstring& name : path) {
            KeyHandle key = 0;
            if (world.registry.OpenChildAsItself(opened.back(), name, kKeyRead, key) !=
                kErrorSuccess) {
                break;
            }
            opened.push_back(key);
        }
        std::wstring name;
        for (std::uint32_t index = 0;
             opened.size() == path.size() + 1 &&
             world.registry.EnumKeyName(opened.back(), index, name) == kErrorSuccess;
             ++index) {
            children.push_back(name);
        }
        for (std::size_t level = 1; level < opened.size(); ++level) {
            world.registry.CloseKey(opened[level]);
        }
        return children;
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

struct CountedCase {
    const char* name;
    std::wstring subkey;     // planted under a command key and under a "command" subkey
    const wchar_t* sibling;  // planted beside it, or null
};

void PrintTo(const CountedCase& value, std::ostream* out) { *out << value.name; }

class CountedNameTest : public CommandWalkTest,
                        public ::testing::WithParamInterface<CountedCase> {};

// A name is the registry's counted string: one with a NUL in it, or of 256 characters,
// is removed as itself, and a key named by its part before the NUL is no stand-in for it.
TEST_P(CountedNameTest, InstallAndUninstallRemoveTheKeysWhole) {
    using namespace std::string_literals;
    const CountedCase& planted = GetParam();
    for (const std::wstring& under : {L"*\\shell\\Tolvex1"s, L"Folder\\shell\\Tolvex2\\command"s}) {
        Create(under + L"\\" + planted.subkey);
        if (planted.sibling != nullptr) Create(under + L"\\" + planted.sibling);
    }
    world.probe.Create(kHkeyLocalMachine, L"Software\\Victim\\Child");
    CheckAll();

    world.form.Click(ControlId::comInstall0);

    EXPECT_EQ(world.LastMessage(), L"インストールに成功しました！");
    for (const CommandKeyPlace& place : kCommandKeys) {
        const std::vector<std::wstring> names = KeyNames(place.key);
        std::vector<std::wstring> command = names;
        command.emplace_back(L"command");
        EXPECT_EQ(Children(names), std::vector<std::wstring>{L"command"})
            << world.ansi->ToAnsi(place.key);
        EXPECT_EQ(Children(command), std::vector<std::wstring>{}) << world.ansi->ToAnsi(place.key);
    }

    world.form.Click(ControlId::comInstall1);

    EXPECT_EQ(world.LastMessage(), L"アンインストールに成功しました！");
    EXPECT_EQ(Children({L"*", L"shell"}), std::vector<std::wstring>{});
    EXPECT_EQ(Children({L"Folder", L"shell"}), std::vector<std::wstring>{});
    EXPECT_TRUE(world.probe.Exists(kHkeyLocalMachine, L"Software\\Victim\\Child"));
    EXPECT_FALSE(world.form.Enabled(ControlId::comInstall1));
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CountedNameTest,
    ::testing::Values(CountedCase{"NulFirst", std::wstring(L"\0x", 2), nullptr},
                      CountedCase{"NulInside", std::wstring(L"a\0b", 3), nullptr},
                      CountedCase{"NulInsideBesideItsHead", std::wstring(L"a\0b", 3), L"a"},
                      CountedCase{"CommandNulBesideCommand", std::wstring(L"command\0 2", 10),
                                  L"command"},
                      CountedCase{"Of256Characters", std::wstring(256, L'n'), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct VolatileCase {
    const char* name;
    std::vector<std::wstring> keys;  // made volatile, each below the one before
};

void PrintTo(const VolatileCase& value, std::ostream* out) { *out << value.name; }

class VolatileParentTest : public CommandWalkTest,
                           public ::testing::WithParamInterface<VolatileCase> {};

// The ordinary keys of an install cannot be made below a volatile key: the walk sees
// that before its first change, changes nothing, and says so; an uninstall still removes
// the keys.
TEST_P(VolatileParentTest, InstallChangesNothingAndUninstallRemovesTheKeys) {
    KeyHandle parent = RootHandle(kHkeyLocalMachine);
    std::vector<std::wstring> path = {L"Software", L"Classes"};
    path.insert(path.end(), GetParam().keys.begin(), GetParam().keys.end());
    for (std::size_t level = 0; level < path.size(); ++level) {
        KeyHandle key = 0;
        std::uint32_t disposition = 0;
        const bool isVolatile = level >= 2;
        ASSERT_EQ(world.registry.CreateChildAsItself(
                      parent, path[level], isVolatile ? kRegOptionVolatile : kRegOptionNonVolatile,
                      kKeyAllAccess, key, disposition),
                  kErrorSuccess);
        if (level > 0) world.registry.CloseKey(parent);
        parent = key;
    }
    world.registry.CloseKey(parent);
    const std::string before = Snapshot();
    CheckAll();

    world.form.Click(ControlId::comInstall0);

    EXPECT_EQ(world.LastMessage(), L"インストールに失敗しました。");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(world.toolkit.associationNotices, 0);

    world.fmain.OnClick(ControlId::comInstall1);

    EXPECT_EQ(world.LastMessage(), L"アンインストールに成功しました！");
    for (const CommandKeyPlace& place : kCommandKeys) EXPECT_FALSE(Exists(place.key));
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Parents, VolatileParentTest,
                         ::testing::Values(VolatileCase{"ShellHoldingACommand",
                                                        {L"*", L"shell", L"Tolvex1", L"command"}},
                                           VolatileCase{"FolderWithoutShell", {L"Folder"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The probe of an install is a key of its own name, made and removed at once: the probes
// that earlier runs left are taken away, one that nobody may change stays and blocks
// nothing, and every other key stays as it was.
TEST_F(CommandWalkTest, TheProbeTakesAwayOnlyLeftOverProbesAndIsNotBlocked) {
    const std::wstring shell = L"*\\shell\\";
    // Left by earlier runs: the name of earlier versions and names of this form.
    for (const wchar_t* name :
         {L"Tolvex.LastingProbe", L"Tolvex.LastingProbe.17.0", L"Tolvex.LastingProbe.4242.1"}) {
        Create(shell + name);
    }
    // Names of other programs' keys, and probes that hold something.
    std::vector<std::wstring> kept = {L"Tolvex.LastingProb",      L"Tolvex1.LastingProbe",
                                      L"tolvex.lastingprobe.x",   L"Tolvex.LastingProbe.5.5",
                                      L"Tolvex.LastingProbe.6.6", L"Tolvex.LastingProbe.7.7"};
    for (const std::wstring& name : kept) Create(shell + name);
    Create(shell + L"Tolvex.LastingProbe.5.5\\child");
    MarkLink(shell + L"Tolvex.LastingProbe.6.6");
    KeyHandle valued = 0;
    ASSERT_EQ(
        world.registry.OpenKeyEx(kHkeyLocalMachine,
                                 world.ansi->ToAnsi(Machine(shell + L"Tolvex.LastingProbe.7.7")),
                                 kKeyAllAccess, valued),
        kErrorSuccess);
    world.registry.SetValueEx(valued, "", kRegSz, reinterpret_cast<const std::uint8_t*>("x"), 2);
    world.registry.CloseKey(valued);
    // Probes that nobody may change, one of them of this process's first name.
    for (const wchar_t* name : {L"Tolvex.LastingProbe.9.0", L"Tolvex.LastingProbe.4242.0"}) {
        world.registry.SetReadOnly(kHkeyLocalMachine, world.ansi->ToAnsi(Machine(shell + name)));
        kept.emplace_back(name);
    }
    world.registry.SetReadOnly(kHkeyLocalMachine,
                               world.ansi->ToAnsi(Machine(L"*\\shell\\Tolvex.LastingProbe")));
    kept.emplace_back(L"Tolvex.LastingProbe");
    CheckAll();

    world.form.Click(ControlId::comInstall0);

    EXPECT_EQ(world.LastMessage(), L"インストールに成功しました！");
    for (int command = 1; command <= kCommandCount; ++command) {
        kept.push_back(L"Tolvex" + std::to_wstring(command));
    }
    std::vector<std::wstring> files = Children({L"*", L"shell"});
    std::sort(files.begin(), files.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(files, kept);
    EXPECT_EQ(
        Children({L"Folder", L"shell"}),
        (std::vector<std::wstring>{L"Tolvex1", L"Tolvex2", L"Tolvex3", L"Tolvex4", L"Tolvex5"}));
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

// A key of a probe's name that is there below a volatile key does not pass for a probe:
// the install changes nothing, not even the command key that it would replace.
TEST_F(CommandWalkTest, AProbeLeftBelowAVolatileKeyDoesNotPassForTheProbe) {
    Create(L"*\\shell\\Tolvex1\\command", kRegOptionVolatile);
    for (const wchar_t* name : {L"Tolvex.LastingProbe", L"Tolvex.LastingProbe.4242.0"}) {
        Create(std::wstring(L"*\\shell\\") + name + L"\\held", kRegOptionVolatile);
    }
    const std::string before = Snapshot();
    CheckAll();

    world.form.Click(ControlId::comInstall0);

    EXPECT_EQ(world.LastMessage(), L"インストールに失敗しました。");
    EXPECT_EQ(Snapshot(), before);
}

// The walk keeps its own list of the keys it holds: a tree deeper than any stack would
// take a call per level is removed like any other.
TEST_F(CommandWalkTest, ATreeOfAHundredThousandLevelsIsRemoved) {
    Create(L"*\\shell\\Tolvex1");
    KeyHandle parent = 0;
    ASSERT_EQ(world.registry.OpenKeyEx(kHkeyLocalMachine, "Software\\Classes\\*\\shell\\Tolvex1",
                                       kKeyAllAccess, parent),
              kErrorSuccess);
    for (int level = 0; level < 100000; ++level) {
        KeyHandle key = 0;
        std::uint32_t disposition = 0;
        ASSERT_EQ(
            world.registry.CreateChildAsItself(parent, L"d", 0, kKeyAllAccess, key, disposition),
            kErrorSuccess);
        world.registry.CloseKey(parent);
        parent = key;
    }
    world.registry.CloseKey(parent);

    world.fmain.OnClick(ControlId::comInstall1);

    EXPECT_EQ(world.LastMessage(), L"アンインストールに成功しました！");
    EXPECT_FALSE(Exists(L"*\\shell\\Tolvex1"));
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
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
    const CommandKeySet installed = InstalledCommandKeys(world.services, {});
    EXPECT_EQ(std::count(installed.begin(), installed.end(), KeyPresence::Present), 10);
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall1));
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace tolvex::testing
