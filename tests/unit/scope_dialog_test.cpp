// The dialog for one user on the in-memory registry: its line, the ten keys under the
// user's Classes with the machine's left alone, the Classes key's links and volatile
// keys, the start for all users, and the question of a folder that others may change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registration/command_keys.h"
#include "tests/support/dialog_world.h"

namespace tolvex::testing {
namespace {

constexpr const wchar_t* kUserClasses = L"Software\\Classes\\";
constexpr const wchar_t* kSid = L"S-1-5-21-1-2-3-1001";

// What the store holds below a key, read level by level by the UTF-16 calls: each key's
// path, then each value's name, type and bytes; "<missing>" when the key is not there.
std::string Dump(Registry& registry, RootKey root, const std::vector<std::wstring>& path) {
    std::vector<KeyHandle> opened = {RootHandle(root)};
    for (const std::wstring& name : path) {
        KeyHandle key = 0;
        if (registry.OpenChildAsItself(opened.back(), name, kKeyRead, key) != kErrorSuccess) break;
        opened.push_back(key);
    }
    std::string text;
    if (opened.size() != path.size() + 1) text = "<missing>";
    // The keys to list, each with its own path; children follow their parent.
    std::vector<std::pair<KeyHandle, std::string>> keys;
    if (opened.size() == path.size() + 1) keys.emplace_back(opened.back(), "");
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const auto [key, name] = keys[index];
        text += name + "\n";
        for (std::uint32_t value = 0;; ++value) {
            char valueName[300];
            std::uint32_t length = sizeof valueName;
            std::uint32_t type = 0;
            std::uint32_t size = 0;
            if (registry.EnumValue(key, value, valueName, length, &type, &size) != kErrorSuccess) {
                break;
            }
            std::string data(size, '\0');
            registry.QueryValueEx(key, valueName, &type,
                                  reinterpret_cast<std::uint8_t*>(data.data()), &size);
            text += std::string(" [") + valueName + "] " + std::to_string(type) + " " + data + "\n";
        }
        std::wstring child;
        for (std::uint32_t at = 0; registry.EnumKeyName(key, at, child) == kErrorSuccess; ++at) {
            KeyHandle opened_child = 0;
            if (registry.OpenChildAsItself(key, child, kKeyRead, opened_child) != kErrorSuccess) {
                continue;
            }
            keys.emplace_back(opened_child, name + "\\" + std::string(child.begin(), child.end()));
        }
    }
    for (std::size_t index = 1; index < keys.size(); ++index) registry.CloseKey(keys[index].first);
    for (std::size_t level = 1; level < opened.size(); ++level) registry.CloseKey(opened[level]);
    return text;
}

class UserScopeTest : public ::testing::Test {
protected:
    UserScopeTest() : world(Scope::CurrentUser) {}

    void SetUp() override {
        world.StageProgramFiles();
        world.probe.Create(kHkeyCurrentUser, L"Software");
    }
    // The keys of the commands for all users, made by an administrator's install.
    void InstallForAllUsers(const std::vector<int>& commands) {
        for (const int command : commands) {
            world.probe.Create(
                kHkeyLocalMachine,
                kUserClasses + std::wstring(CommandKeyOf(TargetFiles, command).commandSubkey));
        }
    }
    std::string Machine() { return Dump(world.registry, kHkeyLocalMachine, {L"Software"}); }
    std::string User() { return Dump(world.registry, kHkeyCurrentUser, {L"Software", L"Classes"}); }
    void Click(ControlId control) { world.form.Click(control); }

    DialogWorld world;
};

TEST_F(UserScopeTest, SaysForWhomAndWhichCommandsAllUsersHave) {
    InstallForAllUsers({1, 3});
    ASSERT_TRUE(world.Start());

    EXPECT_EQ(world.form.Text(ControlId::lblScope),
              L"このユーザー（tester）のメニューに追加します\r\n"
              L"すべてのユーザー用のコマンド: 1, 3\r\n"
              L"（ここでは変更しません）");
    // The user has none of them: nothing of the machine's shows as the user's own.
    EXPECT_EQ(world.ListState(), L"1:3 1:3 1:3 1:3 1:3");
    EXPECT_FALSE(world.form.Enabled(ControlId::comInstall1));
}

TEST_F(UserScopeTest, InstallAndUninstallChangeOnlyTheUsersKeys) {
    InstallForAllUsers({2, 5});
    const std::string machine = Machine();
    ASSERT_TRUE(world.Start());

    Click(ControlId::comInstall0);
    EXPECT_EQ(world.LastMessage(), L"インストールに成功しました！");
    for (const CommandKeyPlace& place : kCommandKeys) {
        const std::wstring key = kUserClasses + std::wstring(place.key);
        EXPECT_EQ(
            world.probe.Bytes(kHkeyCurrentUser, kUserClasses + std::wstring(place.commandSubkey)),
            world.StoredCommandLine(place.command))
            << place.commandSubkey;
        EXPECT_TRUE(world.probe.Exists(kHkeyCurrentUser, key));
    }
    EXPECT_EQ(Machine(), machine);

    Click(ControlId::comInstall1);
    EXPECT_EQ(world.LastMessage(),
              L"アンインストールに成功しました！\r\n\r\n"
              L"すべてのユーザーのメニューのコマンド（2, 5）は残っています。\r\n"
              L"削除できるのは管理者だけです。");
    EXPECT_EQ(User(), "\n\\*\n\\Folder\n\\*\\shell\n\\Folder\\shell\n");
    EXPECT_EQ(Machine(), machine);
}

TEST_F(UserScopeTest, UninstallWithoutCommandsForAllUsersSaysNothingMore) {
    ASSERT_TRUE(world.Start());
    // The button is disabled with nothing to remove; the operation itself allows it.
    world.fmain.OnClick(ControlId::comInstall1);
    EXPECT_EQ(world.LastMessage(), L"アンインストールに成功しました！");
}

// What stands at HKCU\Software\Classes before the install.
enum class ClassesKey { Missing, OtherLink, SystemLink, Volatile };

struct ClassesCase {
    const char* name;
    ClassesKey classes;
    bool installs;
};

void PrintTo(const ClassesCase& value, std::ostream* out) { *out << value.name; }

class ClassesKeyTest : public UserScopeTest, public ::testing::WithParamInterface<ClassesCase> {
protected:
    // Gives HKCU\Software\Classes a SymbolicLinkValue that names the target.
    void MakeLink(const std::wstring& target) {
        world.probe.Create(kHkeyCurrentUser, L"Software\\Classes");
        KeyHandle key = 0;
        ASSERT_EQ(
            world.registry.OpenKeyEx(kHkeyCurrentUser, "Software\\Classes", kKeyAllAccess, key),
            kErrorSuccess);
        std::string bytes;
        for (const wchar_t letter : target) {
            bytes += static_cast<char>(letter & 0xFF);
            bytes += static_cast<char>(letter >> 8);
        }
        world.registry.SetValueEx(key, "SymbolicLinkValue", kRegLink,
                                  reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                  static_cast<std::uint32_t>(bytes.size()));
        world.registry.CloseKey(key);
    }
    // A volatile Classes key, and below it, volatile too, the keys of command 1 for files
    // as an earlier install left them: the walk would delete them before its first write.
    void MakeVolatileClasses() {
        KeyHandle parent = 0;
        ASSERT_EQ(world.registry.OpenKeyEx(kHkeyCurrentUser, "Software", kKeyAllAccess, parent),
                  kErrorSuccess);
        for (const wchar_t* name : {L"Classes", L"*", L"shell", L"Tolvex1", L"command"}) {
            KeyHandle key = 0;
            std::uint32_t disposition = 0;
            ASSERT_EQ(world.registry.CreateChildAsItself(parent, name, kRegOptionVolatile,
                                                         kKeyAllAccess, key, disposition),
                      kErrorSuccess);
            world.registry.CloseKey(parent);
            parent = key;
        }
        world.registry.CloseKey(parent);
    }
};

// A link in the user's Classes place is followed only when it is the system's own link to
// the user's classes hive, and then by opening the hive itself; a volatile Classes key
// cannot take the keys; a missing one is made.
TEST_P(ClassesKeyTest, IsWrittenOnlyWhereItIsTheUsersOwn) {
    const std::wstring hive = std::wstring(kSid) + L"_Classes";
    world.probe.Create(kHkeyUsers, hive);
    switch (GetParam().classes) {
        case ClassesKey::Missing:
            break;
        case ClassesKey::OtherLink:
            MakeLink(L"\\REGISTRY\\MACHINE\\Software\\Classes");
            break;
        case ClassesKey::SystemLink:
            MakeLink(L"\\REGISTRY\\USER\\" + std::wstring(L"s-1-5-21-1-2-3-1001") + L"_Classes");
            break;
        case ClassesKey::Volatile:
            MakeVolatileClasses();
            break;
    }
    const std::string user = User();
    const std::string machine = Machine();
    ASSERT_TRUE(world.Start());

    Click(ControlId::comInstall0);

    EXPECT_EQ(Machine(), machine);
    const std::string hiveKeys = Dump(world.registry, kHkeyUsers, {hive});
    if (!GetParam().installs) {
        EXPECT_EQ(world.LastMessage(), L"インストールに失敗しました。");
        EXPECT_EQ(User(), user);
        EXPECT_EQ(hiveKeys, "\n");
        return;
    }
    EXPECT_EQ(world.LastMessage(), L"インストールに成功しました！");
    const bool intoHive = GetParam().classes == ClassesKey::SystemLink;
    const std::string written = intoHive ? hiveKeys : User();
    EXPECT_NE(written.find("\\Folder\\shell\\Tolvex5\\command\n [] 1 "), std::string::npos)
        << written;
    if (intoHive) {
        EXPECT_EQ(User(), user);
    }
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    UserClasses, ClassesKeyTest,
    ::testing::Values(ClassesCase{"MissingIsMade", ClassesKey::Missing, true},
                      ClassesCase{"LinkElsewhereIsRefused", ClassesKey::OtherLink, false},
                      ClassesCase{"SystemLinkOpensTheHive", ClassesKey::SystemLink, true},
                      ClassesCase{"VolatileIsRefused", ClassesKey::Volatile, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserScopeTest, TheShieldButtonStartsTheDialogForAllUsersUnlessThePromptIsCancelled) {
    ASSERT_TRUE(world.Start());
    world.account.startAnswer = ElevatedStart::Cancelled;
    Click(ControlId::comAllUsers);
    EXPECT_FALSE(world.form.Closed());
    EXPECT_TRUE(world.toolkit.messages.empty());

    world.account.startAnswer = ElevatedStart::Failed;
    Click(ControlId::comAllUsers);
    EXPECT_FALSE(world.form.Closed());
    EXPECT_EQ(world.LastMessage(), L"管理者として Install.exe を起動できませんでした。");

    world.account.startAnswer = ElevatedStart::Started;
    Click(ControlId::comAllUsers);
    EXPECT_TRUE(world.form.Closed());
    EXPECT_EQ(world.account.elevatedStarts,
              (std::vector<std::wstring>{L"/allusers", L"/allusers", L"/allusers"}));
}

// A box that suggests a folder to move the program to names one that suits the scope.
TEST(ScopeFolderTest, TheFolderBoxSuggestsTheScopesOwnFolder) {
    for (const Scope scope : {Scope::AllUsers, Scope::CurrentUser}) {
        DialogWorld world(scope);
        world.StageProgramIn(L"100% done");
        EXPECT_FALSE(world.Start());
        const std::wstring box = world.LastMessage();
        const std::wstring suggested =
            scope == Scope::AllUsers
                ? L"C:\\Program Files\\Tolvex のような"
                : L"C:\\Users\\tester\\AppData\\Local\\Programs\\Tolvex のような";
        EXPECT_NE(box.find(L"\r\n" + suggested + L"「%」"), std::wstring::npos) << box;
        EXPECT_EQ(box.find(L"Tools"), std::wstring::npos) << box;
    }
}

TEST(AllUsersScopeTest, SaysSoAndHasNoShieldButton) {
    DialogWorld world;
    world.StageProgramFiles();
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(world.form.Text(ControlId::lblScope),
              L"このコンピューターのすべてのユーザーの\r\nメニューに追加します");
    const auto& layout = FmainLayout(Scope::AllUsers);
    EXPECT_TRUE(std::none_of(layout.begin(), layout.end(), [](const ControlLayout& control) {
        return control.id == ControlId::comAllUsers;
    }));
}

}  // namespace
}  // namespace tolvex::testing
