// Probing, listing and deleting keys on the in-memory registry.
#include <gtest/gtest.h>

#include "registry/key_ops.h"
#include "registry/operation_key.h"
#include "tests/support/registry_probe.h"
#include "tests/support/world.h"

namespace tolvex::testing {
namespace {

class KeyOpsTest : public ::testing::Test {
protected:
    void Create(const std::wstring& path) { probe.Create(kHkeyCurrentUser, path); }
    bool Exists(const std::wstring& path) { return probe.Exists(kHkeyCurrentUser, path); }
    // Runs after the locals of the test body are destroyed, so a handle still open here was leaked
    // by the function under test.
    void TearDown() override { EXPECT_EQ(world.registry.OpenHandleCount(), 0u); }

    // Must stay the first member: services and probe are initialized from it, and members are
    // built in declaration order.
    World world;
    const Services& services = world.services;
    RegistryProbe probe{world.registry, *world.ansi};
};

// A read-only key is reported as not existing, so a false result does not prove that the key is
// gone; KeyPresent answers that question. Letter case in the path does not matter.
TEST_F(KeyOpsTest, KeyExistsNeedsFullAccess) {
    Create(L"A\\B");
    Create(L"A\\ReadOnly");
    world.registry.SetReadOnly(kHkeyCurrentUser, "A\\ReadOnly");

    EXPECT_TRUE(KeyExists(services, kHkeyCurrentUser, L"A\\B"));
    EXPECT_TRUE(KeyExists(services, kHkeyCurrentUser, L"a\\b"));
    EXPECT_FALSE(KeyExists(services, kHkeyCurrentUser, L"A\\C"));
    EXPECT_FALSE(KeyExists(services, kHkeyCurrentUser, L"A\\ReadOnly"));
}

// Only "not found" means gone: a key that cannot be opened for any other reason is there.
TEST_F(KeyOpsTest, KeyPresentCountsOnlyNotFoundAsAbsent) {
    Create(L"A\\ReadOnly");
    world.registry.SetReadOnly(kHkeyCurrentUser, "A\\ReadOnly");
    EXPECT_TRUE(KeyPresent(services, kHkeyCurrentUser, L"A\\ReadOnly"));
    EXPECT_FALSE(KeyPresent(services, kHkeyCurrentUser, L"A\\Missing"));
    EXPECT_FALSE(KeyPresent(services, kHkeyCurrentUser, L"Missing\\Deeper"));
    // A\Missing really does not exist, so a true result can come only from the injected error.
    // Even "path not found" counts as present.
    for (const ErrorCode error : {kErrorAccessDenied, kErrorInvalidParameter, kErrorPathNotFound}) {
        world.registry.SetFaultHook([error](const RegistryCall& call) {
            return call.op == RegistryOp::OpenKeyAsItself ? error : kErrorSuccess;
        });
        EXPECT_TRUE(KeyPresent(services, kHkeyCurrentUser, L"A\\Missing")) << error;
    }
}

TEST_F(KeyOpsTest, JoinSubkeysListsNamesInRegistryOrder) {
    Create(L"K\\c");
    Create(L"K\\a");
    Create(L"K\\B");
    Create(L"Empty");
    // Old content shows that the output is replaced, also when there is nothing to list.
    std::wstring names = L"stale";

    // The result is the index of the last name, not the number of names: three names give 2, and
    // none gives -1.
    EXPECT_EQ(JoinSubkeys(services, kHkeyCurrentUser, L"K", names), 2);
    // The length is passed because the names are joined by NULs, at which a plain literal would
    // end. The order is alphabetical without regard to case, not the order of creation.
    EXPECT_EQ(names, std::wstring(L"a\0B\0c", 5));
    EXPECT_EQ(JoinSubkeys(services, kHkeyCurrentUser, L"Empty", names), -1);
    EXPECT_EQ(names, L"");
    names = L"stale";
    // A missing key gives the same -1 and empty text as a key without subkeys, so a caller cannot
    // tell the two apart.
    EXPECT_EQ(JoinSubkeys(services, kHkeyCurrentUser, L"Missing", names), -1);
    EXPECT_EQ(names, L"");
    EXPECT_EQ(world.toolkit.yields, 0);
}

TEST_F(KeyOpsTest, JoinSubkeysYieldsAfterEvery50thName) {
    // Counting from 1000 gives every name four digits, so alphabetical order equals numeric order
    // and k1000 comes first.
    for (int i = 0; i < 120; ++i) Create(L"Many\\k" + std::to_wstring(1000 + i));
    std::vector<int> yieldCounts;
    world.toolkit.onYield = [&] { yieldCounts.push_back(world.toolkit.yields); };
    std::wstring names;

    EXPECT_EQ(JoinSubkeys(services, kHkeyCurrentUser, L"Many", names), 119);

    // 120 names pass the 50th and the 100th but not a 150th, which makes two yields.
    EXPECT_EQ(yieldCounts, (std::vector<int>{1, 2}));
    EXPECT_EQ(names.substr(0, 11), std::wstring(L"k1000\0k1001", 11));
}

TEST_F(KeyOpsTest, JoinSubkeysListsNamesOfEveryLength) {
    // 255 characters is the longest key name the registry allows. In code page 932 each 鍵 takes
    // two bytes, so the Japanese name would need 510 bytes there.
    const std::wstring longAscii(255, L'x');
    const std::wstring longJapanese(255, L'鍵');
    Create(L"Long\\" + longAscii);
    Create(L"Long\\" + longJapanese);
    Create(L"Long\\z");
    std::wstring names;

    EXPECT_EQ(JoinSubkeys(services, kHkeyCurrentUser, L"Long", names), 2);
    EXPECT_EQ(names, longAscii + L'\0' + L"z" + L'\0' + longJapanese);
}

TEST_F(KeyOpsTest, DeleteKeyDeletesOnlyAKeyWithoutSubkeys) {
    Create(L"P\\Child");

    // The refusal must leave the child in place; once the child is deleted, a second attempt on it
    // fails because a missing key is no success.
    EXPECT_FALSE(DeleteKey(services, kHkeyCurrentUser, L"P"));
    EXPECT_TRUE(Exists(L"P\\Child"));
    EXPECT_TRUE(DeleteKey(services, kHkeyCurrentUser, L"P\\Child"));
    EXPECT_FALSE(Exists(L"P\\Child"));
    EXPECT_FALSE(DeleteKey(services, kHkeyCurrentUser, L"P\\Child"));
}

// The deletion itself has taken effect by the time the close reports an error, so false does not
// mean that the key is still there.
TEST_F(KeyOpsTest, DeleteKeyFailsWhenTheCloseFails) {
    Create(L"Q");
    world.registry.SetFaultHook([](const RegistryCall& call) {
        return call.op == RegistryOp::CloseKey ? kErrorInvalidHandle : kErrorSuccess;
    });

    EXPECT_FALSE(DeleteKey(services, kHkeyCurrentUser, L"Q"));
    world.registry.SetFaultHook(nullptr);
    EXPECT_FALSE(Exists(L"Q"));
}

TEST_F(KeyOpsTest, DeleteKeyTreeDeletesEverythingBelowFirst) {
    Create(L"T\\A\\A1\\A11");
    Create(L"T\\A\\A2");
    Create(L"T\\B");
    Create(L"Keep");
    std::vector<std::string> deleted;
    // This hook only observes: it notes each deletion and returns success, so no call is made to
    // fail.
    world.registry.SetFaultHook([&](const RegistryCall& call) {
        if (call.op == RegistryOp::DeleteOpenedKey) deleted.push_back(call.path);
        return kErrorSuccess;
    });

    EXPECT_TRUE(DeleteKeyTree(services, kHkeyCurrentUser, L"T"));

    EXPECT_FALSE(Exists(L"T"));
    EXPECT_TRUE(Exists(L"Keep"));
    std::vector<std::string> lastNames;
    lastNames.reserve(deleted.size());
    // For a path without a backslash, rfind gives npos and adding 1 wraps to 0, so the whole path
    // is kept.
    for (const std::string& path : deleted) lastNames.push_back(path.substr(path.rfind('\\') + 1));
    // Children go before their parent and siblings in name order: A11 empties A1, then A1 and A2
    // empty A, and T comes last.
    EXPECT_EQ(lastNames, (std::vector<std::string>{"A11", "A1", "A2", "A", "B", "T"}));
}

// A key that may be a link (the registry cannot tell) is not descended into: only the key
// itself is deleted, which fails while it has subkeys.
TEST_F(KeyOpsTest, DeleteKeyTreeDoesNotDescendWhereALinkMayStand) {
    Create(L"T\\A\\A1");
    Create(L"T\\B");
    // Only value queries on T\A itself fail. Paths holding A1 are let through, so A1 survives
    // because the walk never enters A, not because of an error of its own.
    world.registry.SetFaultHook([](const RegistryCall& call) {
        const bool underA = call.path.find("T\\A") != std::string::npos;
        return call.op == RegistryOp::QueryValue && underA &&
                       call.path.find("A1") == std::string::npos
                   ? kErrorAccessDenied
                   : kErrorSuccess;
    });

    // The result is true although T\A and its child remain, so success does not mean that the tree
    // is gone.
    EXPECT_TRUE(DeleteKeyTree(services, kHkeyCurrentUser, L"T"));
    world.registry.SetFaultHook(nullptr);

    EXPECT_TRUE(Exists(L"T\\A\\A1"));
    EXPECT_FALSE(Exists(L"T\\B"));
}

// The locked key also keeps its parents T\B and T alive, since a key with subkeys cannot be
// deleted, but its siblings on both sides go. The result is true even so, and also for a missing
// key.
TEST_F(KeyOpsTest, DeleteKeyTreeGoesOnPastAKeyItCannotDelete) {
    Create(L"T\\A");
    Create(L"T\\B\\Locked");
    Create(L"T\\C");
    world.registry.SetReadOnly(kHkeyCurrentUser, "T\\B\\Locked");

    EXPECT_TRUE(DeleteKeyTree(services, kHkeyCurrentUser, L"T"));

    EXPECT_FALSE(Exists(L"T\\A"));
    EXPECT_FALSE(Exists(L"T\\C"));
    EXPECT_TRUE(Exists(L"T\\B\\Locked"));
    EXPECT_TRUE(Exists(L"T"));
    EXPECT_TRUE(DeleteKeyTree(services, kHkeyCurrentUser, L"Missing"));
}

TEST_F(KeyOpsTest, DeleteKeyTreeRemovesKeysWithLongAndJapaneseNames) {
    Create(L"T\\" + std::wstring(255, L'鍵'));
    Create(L"T\\a\\" + std::wstring(250, L'a'));
    // In code page 932 the second byte of ソ, 表 and 能 is that of a backslash, so splitting the path
    // by bytes would cut these names apart.
    Create(L"T\\ソ表\\能");

    // The result is not checked because it is true even when keys are left behind; only the lookup
    // below tells.
    DeleteKeyTree(services, kHkeyCurrentUser, L"T");

    EXPECT_FALSE(Exists(L"T"));
}

TEST(RegCutAtNull, CutsAtTheFirstNul) {
    EXPECT_EQ(RegCutAtNull(std::wstring(L"ab\0c", 4)), L"ab");
    EXPECT_EQ(RegCutAtNull(std::wstring(L"\0ab", 3)), L"");
    EXPECT_EQ(RegCutAtNull(L"abc"), L"abc");
    EXPECT_EQ(RegCutAtNull(L""), L"");
}

// The key of one operation closes what it opened, once: a failed open closes nothing, and
// ok() and error() tell the open's outcome before and after Close() alike.
TEST_F(KeyOpsTest, OperationKeyClosesOnlyWhatItOpenedAndOnlyOnce) {
    Create(L"A");
    OperationKey missing(services, kHkeyCurrentUser, L"Missing");
    EXPECT_FALSE(missing.ok());
    // With nothing to close, Close() hands back the error of the failed open.
    EXPECT_EQ(missing.Close(), kErrorFileNotFound);
    EXPECT_EQ(missing.error(), kErrorFileNotFound);

    OperationKey opened(services, kHkeyCurrentUser, L"A");
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(world.registry.OpenHandleCount(), 1u);
    EXPECT_EQ(opened.Close(), kErrorSuccess);
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
    EXPECT_TRUE(opened.ok());
    EXPECT_EQ(opened.error(), kErrorSuccess);
    // The handle is already given up, so a second Close() reports an invalid handle instead of
    // closing again.
    EXPECT_EQ(opened.Close(), kErrorInvalidHandle);
}

}  // namespace
}  // namespace tolvex::testing
