// Root key names and the parts of key paths.
#include <gtest/gtest.h>

#include "registry/key_path.h"

namespace tolvex::testing {
namespace {

TEST(KeyPathTest, RootNamesGoBothWays) {
    // HKEY_ROOT is not a root of the platform: its value is the one RootFromName also returns for
    // a name it does not know.
    const std::vector<std::pair<std::wstring, RootKey>> table = {
        {L"HKEY_ROOT", 0xFFFFFFFFu},         {L"HKEY_CLASSES_ROOT", 0x80000000u},
        {L"HKEY_CURRENT_USER", 0x80000001u}, {L"HKEY_LOCAL_MACHINE", 0x80000002u},
        {L"HKEY_USERS", 0x80000003u},        {L"HKEY_CURRENT_CONFIG", 0x80000005u},
        {L"HKEY_DYN_DATA", 0x80000006u},
    };
    for (const auto& [name, root] : table) {
        EXPECT_EQ(RootName(root), name);
        EXPECT_EQ(RootFromName(name), root);
    }
    // 0x80000004 is the platform's HKEY_PERFORMANCE_DATA, which is left out in both directions: no
    // name for the value here, and no value for the name below.
    EXPECT_EQ(RootName(0x80000004u), L"");
    EXPECT_EQ(RootName(0), L"");
    for (const std::wstring name : {L"hkey_users", L"HKEY_USERS ", L"", L"HKEY_PERFORMANCE_DATA"}) {
        EXPECT_EQ(RootFromName(name), kHkeyRoot) << name;
    }
}

TEST(KeyPathTest, SplitKeyPathSetsTheSubkeyOnlyForAPlatformRoot) {
    struct Case {
        std::wstring fullPath;
        RootKey root;
        std::wstring subkey;
    };
    // The root name must match in full and in case. A lone root, with or without a trailing
    // backslash, gives an empty subkey, while HKEY_ROOT is treated like an unknown name.
    const std::vector<Case> cases = {
        {L"HKEY_LOCAL_MACHINE\\Software\\X", kHkeyLocalMachine, L"Software\\X"},
        {L"HKEY_USERS", kHkeyUsers, L""},
        {L"HKEY_CURRENT_USER\\", kHkeyCurrentUser, L""},
        {L"HKEY_CLASSES_ROOT\\*\\shell\\表示", kHkeyClassesRoot, L"*\\shell\\表示"},
        {L"Software\\X", kHkeyRoot, L"before"},
        {L"HKEY_ROOT\\Software", kHkeyRoot, L"before"},
        {L"hkey_users\\X", kHkeyRoot, L"before"},
    };
    for (const Case& c : cases) {
        RootKey root = 0;
        // Without a platform root the caller's subkey stays as it was, so this marker must
        // survive; root is always overwritten.
        std::wstring subkey = L"before";
        SplitKeyPath(c.fullPath, root, subkey);
        EXPECT_EQ(root, c.root) << c.fullPath;
        EXPECT_EQ(subkey, c.subkey) << c.fullPath;
    }
}

TEST(KeyPathTest, ParentAndHeadAreCutAtTheLastBackslash) {
    struct Case {
        std::wstring path;
        std::wstring parent;
        std::wstring head;
    };
    const std::vector<Case> cases = {
        {L"A\\B\\C", L"A\\B", L"A\\B\\"},
        {L"A\\B\\C\\", L"A\\B\\C", L"A\\B\\C\\"},
        {L"ABC", L"", L""},
        {L"", L"", L""},
        {L"\\A", L"", L"\\"},
        // ソ and 表 end in the byte of a backslash in code page 932; they are no separators.
        {L"ソ\\表", L"ソ", L"ソ\\"},
        {L"表ソ", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParentKeyPath(c.path), c.parent) << c.path;
        EXPECT_EQ(KeyPathHead(c.path), c.head) << c.path;
    }
}

}  // namespace
}  // namespace tolvex::testing
