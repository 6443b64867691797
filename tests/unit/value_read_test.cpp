// Reading, testing, deleting and copying single values on the in-memory registry.
#include <gtest/gtest.h>

#include "registry/value_read.h"
#include "tests/support/registry_probe.h"
#include "tests/support/world.h"
#include "tests/unit/support_mods.h"

namespace tolvex::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ValueReadTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (checkHandles) {
            EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
        }
    }
    void Set(const std::wstring& path, const std::wstring& name, std::uint32_t type,
             const std::string& bytes) {
        SetRawValue(world.registry, *world.ansi, HKEY_CURRENT_USER, path, name, type, bytes);
    }
    ByteArray Read(const std::wstring& path, const std::wstring& name, std::int32_t& type) {
        return ReadValue(services, HKEY_CURRENT_USER, path, name, type);
    }

    World world;
    const Services& services = world.services;
    RegistryProbe probe{world.registry, *world.ansi};
    // Off where a close fails on purpose: whether the handle stays open then is the
    // store's business.
    bool checkHandles = true;
};

TEST_F(ValueReadTest, ReadValueGivesTheDataAndTheType) {
    Set(L"K", L"sz", REG_SZ, std::string("abc\0", 4));
    Set(L"K", L"", REG_SZ, std::string("def\0", 4));
    Set(L"K", L"bin", REG_BINARY, "\x01\xAB\xFF");
    Set(L"K", L"empty", REG_BINARY, "");
    Set(L"K", L"none", REG_NONE, "");
    Set(L"K", L"名前", REG_DWORD, std::string("\x0A\0\0\0", 4));
    struct Case {
        std::wstring name;
        ByteArray data;
        std::int32_t type;
    };
    const std::vector<Case> cases = {
        {L"sz", Bytes{0x61, 0x62, 0x63, 0x00}, 1},
        {L"", Bytes{0x64, 0x65, 0x66, 0x00}, 1},
        {L"bin", Bytes{0x01, 0xAB, 0xFF}, 3},
        {L"empty", std::nullopt, 3},
        {L"none", std::nullopt, 0},
        {L"名前", Bytes{0x0A, 0, 0, 0}, 4},
        {L"missing", std::nullopt, -1},
        {L"SZ", Bytes{0x61, 0x62, 0x63, 0x00}, 1},
    };
    for (const Case& c : cases) {
        std::int32_t type = 99;
        EXPECT_EQ(Read(L"K", c.name, type), c.data) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
    }
    std::int32_t type = 99;
    EXPECT_EQ(Read(L"Missing", L"sz", type), std::nullopt);
    EXPECT_EQ(type, -1);
}

TEST_F(ValueReadTest, ReadValueReadsALargeValueWhole) {
    std::string big(100000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    Set(L"K", L"big", REG_BINARY, big);

    std::int32_t type = 0;
    const ByteArray data = Read(L"K", L"big", type);

    EXPECT_EQ(type, 3);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(std::string(data->begin(), data->end()), big);
}

TEST_F(ValueReadTest, ReadValueRetriesWhenTheValueGrowsBeforeTheRead) {
    Set(L"K", L"v", REG_BINARY, "ab");
    int queries = 0;
    world.registry.SetFaultHook([&](const RegistryCall& call) {
        // The value grows between the size query and the read of its data, as another
        // program might make it.
        if (call.op == RegistryOp::QueryValue && ++queries == 2) {
            Set(L"K", L"v", REG_BINARY, std::string(5000, 'x'));
        }
        return kErrorSuccess;
    });

    std::int32_t type = 0;
    const ByteArray data = Read(L"K", L"v", type);

    EXPECT_EQ(type, 3);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(std::string(data->begin(), data->end()), std::string(5000, 'x'));
}

TEST_F(ValueReadTest, ReadValueOfAKeyWithoutFullAccessFails) {
    Set(L"RO", L"v", REG_SZ, std::string("a\0", 2));
    world.registry.SetReadOnly(HKEY_CURRENT_USER, "RO");

    std::int32_t type = 0;
    EXPECT_EQ(Read(L"RO", L"v", type), std::nullopt);
    EXPECT_EQ(type, -1);
    EXPECT_FALSE(ValueExists(services, HKEY_CURRENT_USER, L"RO", L"v"));
    EXPECT_FALSE(DeleteValue(services, HKEY_CURRENT_USER, L"RO", L"v"));
    EXPECT_TRUE(probe.Bytes(HKEY_CURRENT_USER, L"RO", L"v").has_value());
}

TEST_F(ValueReadTest, ValueExistsAsksOnlyForPresence) {
    Set(L"K", L"big", REG_BINARY, std::string(10000, 'x'));
    Set(L"K", L"", REG_SZ, "");
    Set(L"K", L"empty", REG_NONE, "");

    EXPECT_TRUE(ValueExists(services, HKEY_CURRENT_USER, L"K", L"big"));
    EXPECT_TRUE(ValueExists(services, HKEY_CURRENT_USER, L"K", L""));
    EXPECT_TRUE(ValueExists(services, HKEY_CURRENT_USER, L"K", L"empty"));
    EXPECT_FALSE(ValueExists(services, HKEY_CURRENT_USER, L"K", L"missing"));
    EXPECT_FALSE(ValueExists(services, HKEY_CURRENT_USER, L"Missing", L"big"));
}

TEST_F(ValueReadTest, DeleteValueReportsTheDeletionAndTheClose) {
    Set(L"K", L"a", REG_SZ, "x");
    Set(L"K", L"b", REG_SZ, "y");

    EXPECT_TRUE(DeleteValue(services, HKEY_CURRENT_USER, L"K", L"a"));
    EXPECT_FALSE(probe.Bytes(HKEY_CURRENT_USER, L"K", L"a").has_value());
    EXPECT_FALSE(DeleteValue(services, HKEY_CURRENT_USER, L"K", L"a"));
    EXPECT_FALSE(DeleteValue(services, HKEY_CURRENT_USER, L"Missing", L"b"));

    world.registry.SetFaultHook([](const RegistryCall& call) {
        return call.op == RegistryOp::CloseKey ? kErrorInvalidHandle : kErrorSuccess;
    });
    EXPECT_FALSE(DeleteValue(services, HKEY_CURRENT_USER, L"K", L"b"));
    world.registry.SetFaultHook({});
    EXPECT_FALSE(probe.Bytes(HKEY_CURRENT_USER, L"K", L"b").has_value());
    checkHandles = false;
}

TEST_F(ValueReadTest, CopyValueCopiesDataAndTypeAndReportsTheType) {
    const std::string text = world.ansi->ToAnsi(L"表示") + '\0';
    Set(L"Src", L"sz", REG_SZ, text);
    Set(L"Src", L"none", REG_NONE, "");
    Set(L"Src", L"big", REG_BINARY, std::string(6000, 'b'));

    EXPECT_EQ(CopyValue(services, HKEY_CURRENT_USER, L"Src", L"sz", L"New\\Dst", L"copy"), 1);
    EXPECT_EQ(probe.Bytes(HKEY_CURRENT_USER, L"New\\Dst", L"copy"), text);
    EXPECT_EQ(probe.Type(HKEY_CURRENT_USER, L"New\\Dst", L"copy"), REG_SZ);

    EXPECT_EQ(CopyValue(services, HKEY_CURRENT_USER, L"Src", L"none", L"Src", L"none2"), 0);
    EXPECT_EQ(probe.Bytes(HKEY_CURRENT_USER, L"Src", L"none2"), "");
    EXPECT_EQ(probe.Type(HKEY_CURRENT_USER, L"Src", L"none2"), REG_NONE);

    EXPECT_EQ(CopyValue(services, HKEY_CURRENT_USER, L"Src", L"big", L"Src", L""), 3);
    EXPECT_EQ(probe.Bytes(HKEY_CURRENT_USER, L"Src", L""), std::string(6000, 'b'));
}

TEST_F(ValueReadTest, CopyValueOfAMissingSourceWritesNothing) {
    Set(L"Src", L"sz", REG_SZ, "x");

    EXPECT_EQ(CopyValue(services, HKEY_CURRENT_USER, L"Src", L"missing", L"Dst", L"v"), -1);
    EXPECT_EQ(CopyValue(services, HKEY_CURRENT_USER, L"NoKey", L"sz", L"Dst", L"v"), -1);
    EXPECT_FALSE(probe.Exists(HKEY_CURRENT_USER, L"Dst"));
}

TEST_F(ValueReadTest, CopyValueReportsTheTypeReadWhenTheWriteFails) {
    Set(L"Src", L"v", REG_DWORD, std::string("\1\0\0\0", 4));
    probe.Create(HKEY_CURRENT_USER, L"Locked");
    world.registry.SetReadOnly(HKEY_CURRENT_USER, "Locked");

    EXPECT_EQ(CopyValue(services, HKEY_CURRENT_USER, L"Src", L"v", L"Locked", L"v"), 4);
    EXPECT_FALSE(probe.Bytes(HKEY_CURRENT_USER, L"Locked", L"v").has_value());
}

}  // namespace
}  // namespace tolvex::testing
