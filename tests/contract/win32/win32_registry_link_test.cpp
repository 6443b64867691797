// Registry links on the real registry (Wine's under Wine): what opening a key as itself
// shows of a link, and the registry modules deleting, writing and probing keys where a
// link stands, without ever changing the key that it names.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/win32_registry.h"
#include "registry/key_ops.h"
#include "registry/value_list.h"
#include "registry/value_write.h"
#include "tests/contract/module_limits.h"
#include "tests/contract/registry_contract.h"
#include "tests/support/win32_user_key.h"

#include <windows.h>

namespace tolvex {
namespace {

// HKEY_CURRENT_USER\<kRoot>\<unique>: a target key with a value and a subkey, and the
// places where the tests plant links to it.
constexpr char kRoot[] = "Software\\TolvexLinks";

class Win32RegistryLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = std::string(kRoot) + "\\" + UniqueName();
        MakeKey("target\\child");
        SetText("target", "kept");
        MakeKey("tree\\real");
        target_ = Contents("target");
    }
    void TearDown() override {
        // Links go as themselves first, so that the deletion of the tree cannot follow them.
        for (const char* link : {"tree\\link", "tree\\real\\link", "link"}) RemoveIfLink(link);
        DeleteTree(registry_, kHkeyCurrentUser, scratch_);
    }

    std::string Sub(const std::string& relative) const { return scratch_ + "\\" + relative; }
    std::wstring WideSub(const std::string& relative) const {
        const std::string path = Sub(relative);
        return {path.begin(), path.end()};
    }
    void MakeKey(const std::string& relative) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, Sub(relative).c_str(), 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    void SetText(const std::string& relative, const std::string& text) {
        ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, Sub(relative).c_str(), "v", REG_SZ,
                                  text.c_str(), static_cast<DWORD>(text.size() + 1)),
                  ERROR_SUCCESS);
    }
    // A link at relative to the target key, by its absolute path.
    void PlantLink(const std::string& relative) {
        HKEY link = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, Sub(relative).c_str(), 0, nullptr,
                                  REG_OPTION_CREATE_LINK, KEY_ALL_ACCESS | KEY_CREATE_LINK, nullptr,
                                  &link, nullptr),
                  ERROR_SUCCESS);
        const std::wstring target = testing::CurrentUserKeyPath(WideSub("target"));
        EXPECT_EQ(RegSetValueExW(link, L"SymbolicLinkValue", 0, REG_LINK,
                                 reinterpret_cast<const BYTE*>(target.c_str()),
                                 static_cast<DWORD>(target.size() * sizeof(wchar_t))),
                  ERROR_SUCCESS);
        RegCloseKey(link);
    }
    void RemoveIfLink(const std::string& relative) {
        KeyHandle key = 0;
        if (registry_.OpenKeyAsItself(kHkeyCurrentUser, Sub(relative), kKeyAllAccess, key) != 0) {
            return;
        }
        if (MayBeLinkHandle(modules_.services.registry, key)) registry_.DeleteOpenedKey(key);
        registry_.CloseKey(key);
    }
    // The key's value names and subkey names as the modules list them, following links.
    std::wstring Contents(const std::string& relative) {
        std::wstring values;
        std::wstring subkeys;
        JoinValueNames(modules_.services, kHkeyCurrentUser, WideSub(relative), values);
        JoinSubkeys(modules_.services, kHkeyCurrentUser, WideSub(relative), subkeys);
        return values + L"|" + subkeys;
    }

    Win32Registry registry_;
    ModuleServices modules_{registry_};
    std::string scratch_;
    std::wstring target_;
};

// What the link-safe operations rely on: a link opened as itself shows its
// SymbolicLinkValue of type REG_LINK and no subkeys; opened as usual, the named key.
TEST_F(Win32RegistryLinkTest, ALinkOpenedAsItselfShowsOnlyItsTarget) {
    PlantLink("link");
    EXPECT_EQ(Contents("link"), target_) << "opened as usual, a link shows the key it names";
    std::wstring values;
    std::wstring subkeys;
    JoinValueNames(modules_.services, kHkeyCurrentUser, WideSub("link"), values, LinkRule::Itself);
    JoinSubkeys(modules_.services, kHkeyCurrentUser, WideSub("link"), subkeys, LinkRule::Itself);
    EXPECT_EQ(values, L"SymbolicLinkValue");
    EXPECT_EQ(subkeys, L"");
    EXPECT_TRUE(MayBeRegistryLink(modules_.services, kHkeyCurrentUser, WideSub("link")));
    EXPECT_FALSE(MayBeRegistryLink(modules_.services, kHkeyCurrentUser, WideSub("target")));
    EXPECT_TRUE(KeyPresent(modules_.services, kHkeyCurrentUser, WideSub("link")));

    KeyHandle key = 0;
    std::uint32_t disposition = 0;
    ASSERT_EQ(registry_.CreateKeyEx(kHkeyCurrentUser, Sub("link"), "",
                                    kRegOptionNonVolatile | kRegOptionOpenLink, kKeyAllAccess, key,
                                    disposition),
              kErrorSuccess);
    EXPECT_EQ(disposition, kRegOpenedExistingKey);
    EXPECT_TRUE(MayBeLinkHandle(modules_.services.registry, key))
        << "creating as itself opens the link";
    EXPECT_EQ(registry_.DeleteOpenedKey(key), kErrorSuccess);
    registry_.CloseKey(key);
    EXPECT_FALSE(KeyPresent(modules_.services, kHkeyCurrentUser, WideSub("link")));
    EXPECT_EQ(Contents("target"), target_);
}

// One level below an opened key, a link is opened and created as itself: the link, with
// no subkeys of its own, never the key that it names.
TEST_F(Win32RegistryLinkTest, ChildCallsReachALinkAsItself) {
    PlantLink("tree\\link");
    KeyHandle tree = 0;
    ASSERT_EQ(registry_.OpenKeyAsItself(kHkeyCurrentUser, Sub("tree"), kKeyAllAccess, tree),
              kErrorSuccess);
    KeyHandle link = 0;
    ASSERT_EQ(registry_.OpenChildAsItself(tree, L"link", kKeyRead, link), kErrorSuccess);
    EXPECT_TRUE(MayBeLinkHandle(modules_.services.registry, link));
    std::wstring name;
    EXPECT_EQ(registry_.EnumKeyName(link, 0, name), kErrorNoMoreItems);
    registry_.CloseKey(link);

    KeyHandle created = 0;
    std::uint32_t disposition = 0;
    ASSERT_EQ(registry_.CreateChildAsItself(tree, L"link", kRegOptionNonVolatile, kKeyAllAccess,
                                            created, disposition),
              kErrorSuccess);
    EXPECT_EQ(disposition, kRegOpenedExistingKey);
    EXPECT_TRUE(MayBeLinkHandle(modules_.services.registry, created));
    registry_.CloseKey(created);
    registry_.CloseKey(tree);
    EXPECT_EQ(Contents("target"), target_);
}

// Links at the top of a tree and inside it: the tree goes, the links as links, and the
// target keeps its value and its subkey.
TEST_F(Win32RegistryLinkTest, DeleteKeyTreeRemovesLinksWithoutDescendingIntoThem) {
    for (const char* place : {"link", "tree\\link", "tree\\real\\link"}) {
        SCOPED_TRACE(place);
        PlantLink(place);
        ASSERT_TRUE(MayBeRegistryLink(modules_.services, kHkeyCurrentUser, WideSub(place)));
    }

    DeleteKeyTree(modules_.services, kHkeyCurrentUser, WideSub("link"));
    DeleteKeyTree(modules_.services, kHkeyCurrentUser, WideSub("tree"));

    EXPECT_FALSE(KeyPresent(modules_.services, kHkeyCurrentUser, WideSub("link")));
    EXPECT_FALSE(KeyPresent(modules_.services, kHkeyCurrentUser, WideSub("tree")));
    EXPECT_EQ(Contents("target"), target_);
}

// Writing as itself where a link stands writes nothing, neither into the link nor through
// it; following links, the same write lands in the target.
TEST_F(Win32RegistryLinkTest, WritingAsItselfRefusesALink) {
    PlantLink("link");
    const ByteArray bytes = StringToBytes(modules_.services, L"caption");

    EXPECT_FALSE(WriteValue(modules_.services, kHkeyCurrentUser, WideSub("link"), L"", bytes,
                            kRegSz, LinkRule::Itself));
    EXPECT_EQ(Contents("target"), target_);
    std::wstring values;
    JoinValueNames(modules_.services, kHkeyCurrentUser, WideSub("link"), values, LinkRule::Itself);
    EXPECT_EQ(values, L"SymbolicLinkValue");

    EXPECT_TRUE(
        WriteValue(modules_.services, kHkeyCurrentUser, WideSub("link"), L"", bytes, kRegSz));
    EXPECT_NE(Contents("target"), target_) << "the registry calls follow a link by default";
}

}  // namespace
}  // namespace tolvex
