// The tree of opened keys that a deletion holds, on the in-memory registry.
#include <gtest/gtest.h>

#include "registry/key_level.h"
#include "registry/opened_tree.h"
#include "tests/support/registry_probe.h"
#include "tests/support/world.h"

namespace tolvex::testing {
namespace {

using Paths = std::vector<std::string>;

class OpenedTreeTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(world.registry.OpenHandleCount(), 0u); }

    // The tree of HKEY_CURRENT_USER\T with every key below it opened.
    OpenedTree OpenedT() {
        Level top = OpenLevel(world.registry, RootHandle(kHkeyCurrentUser), L"T", kKeyAllAccess);
        OpenedTree tree = TreeOf(std::move(top.key), false);
        EXPECT_TRUE(OpenSubtree(services, tree, kKeyAllAccess));
        return tree;
    }

    World world;
    const Services& services = world.services;
    RegistryProbe probe{world.registry, *world.ansi};
};

// A chain `depth` keys deep below path, with a leaf "b" beside each "a" that goes on.
void CreateChain(RegistryProbe& probe, const std::wstring& path, int depth) {
    std::wstring at = path;
    for (int level = 0; level < depth; ++level) {
        probe.Create(kHkeyCurrentUser, at + L"\\b");
        at += L"\\a";
    }
    probe.Create(kHkeyCurrentUser, at);
}

// Depth first, in the listing's order: a's subtree, then b, then the key itself.
void ExpectedOrder(const std::string& path, int depth, Paths& order) {
    if (depth > 0) {
        ExpectedOrder(path + "\\a", depth - 1, order);
        order.push_back(path + "\\b");
    }
    order.push_back(path);
}

// Deep enough that the deletion's own list of the keys on the way down is moved to a
// larger block many times while it goes.
TEST_F(OpenedTreeTest, DeletesADeepTreeChildrenBeforeTheirParentInTheListingsOrder) {
    constexpr int kDepth = 100;
    CreateChain(probe, L"T", kDepth);
    probe.Create(kHkeyCurrentUser, L"Keep");
    Paths deleted;
    world.registry.SetFaultHook([&](const RegistryCall& call) {
        if (call.op == RegistryOp::DeleteOpenedKey) deleted.push_back(call.path);
        return kErrorSuccess;
    });
    OpenedTree tree = OpenedT();

    EXPECT_TRUE(DeleteTree(services, tree));

    world.registry.SetFaultHook({});
    Paths expected;
    ExpectedOrder("HKEY_CURRENT_USER\\T", kDepth, expected);
    EXPECT_EQ(deleted, expected);
    EXPECT_FALSE(tree.Held());
    EXPECT_FALSE(probe.Exists(kHkeyCurrentUser, L"T"));
    EXPECT_TRUE(probe.Exists(kHkeyCurrentUser, L"Keep"));
}

// A tree that is not deleted, or is moved away, closes each key it holds once.
TEST_F(OpenedTreeTest, ClosesTheKeysItStillHoldsWhenItGoes) {
    CreateChain(probe, L"T", 3);
    {
        OpenedTree first = OpenedT();
        EXPECT_EQ(world.registry.OpenHandleCount(), 7u);
        OpenedTree second = std::move(first);
        // A tree moved from holds nothing.
        // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
        EXPECT_FALSE(first.Held());
        first = OpenedT();
        EXPECT_EQ(world.registry.OpenHandleCount(), 14u);
        first = std::move(second);
        EXPECT_EQ(world.registry.OpenHandleCount(), 7u);
    }
    EXPECT_TRUE(probe.Exists(kHkeyCurrentUser, L"T\\a\\a\\a"));
}

}  // namespace
}  // namespace tolvex::testing
