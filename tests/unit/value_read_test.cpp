// Reading, testing, deleting and copying single values on the in-memory registry.
#include <gtest/gtest.h>

#include "registry/value_read.h"
#include "tests/support/registry_probe.h"
#include "tests/support/world.h"
#include "tests/unit/support_mods.h"

namespace tolvex::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Tests the functions that read, find, delete and copy one value, on an in-memory registry. Set
// writes the raw bytes, the functions run through the services, and the probe then looks at the
// store without using them. Failures come from missing names, keys set read-only and a fault hook
// that sees the registry calls and can change their outcome. After each test all key handles must
// be closed, unless the test has turned that check off.
class ValueReadTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (checkHandles) {
            EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
        }
    }
    void Set(const std::wstring& path, const std::wstring& name, std::uint32_t type,
             const std::string& bytes) {
        SetRawValue(world.registry, *world.ansi, kHkeyCurrentUser, path, name, type, bytes);
    }
    // The type comes back through the reference, the data as the result.
    ByteArray Read(const std::wstring& path, const std::wstring& name, std::int32_t& type) {
        return ReadValue(services, kHkeyCurrentUser, path, name, type);
    }

    World world;
    const Services& services = world.services;
    RegistryProbe probe{world.registry, *world.ansi};
    // Off where a close fails on purpose: whether the handle stays open then is the
    // store's business.
    bool checkHandles = true;
};

TEST_F(ValueReadTest, ReadValueGivesTheDataAndTheType) {
    Set(L"K", L"sz", kRegSz, std::string("abc\0", 4));
    Set(L"K", L"", kRegSz, std::string("def\0", 4));
    Set(L"K", L"bin", kRegBinary, "\x01\xAB\xFF");
    Set(L"K", L"empty", kRegBinary, "");
    Set(L"K", L"none", kRegNone, "");
    Set(L"K", L"名前", kRegDword, std::string("\x0A\0\0\0", 4));
    struct Case {
        std::wstring name;
        ByteArray data;
        std::int32_t type;
    };
    // A value without data and a missing value both give no data. Only the type tells them apart:
    // 3 or 0 for the stored ones, -1 for the missing one. The last case finds sz under SZ, since
    // case does not count in value names.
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
        // No case expects 99, so a call that left the type untouched would fail, also when nothing
        // is found.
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
    // The cast keeps the low byte. As 7 is odd, the pattern passes through all 256 byte values
    // before it repeats, zeros included, so a read that stopped at a NUL would show.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    Set(L"K", L"big", kRegBinary, big);

    std::int32_t type = 0;
    const ByteArray data = Read(L"K", L"big", type);

    EXPECT_EQ(type, 3);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(std::string(data->begin(), data->end()), big);
}

TEST_F(ValueReadTest, ReadValueRetriesWhenTheValueGrowsBeforeTheRead) {
    Set(L"K", L"v", kRegBinary, "ab");
    int queries = 0;
    world.registry.SetFaultHook([&](const RegistryCall& call) {
        // The value grows between the size query and the read of its data, as another
        // program might make it.
        if (call.op == RegistryOp::QueryValue && ++queries == 2) {
            Set(L"K", L"v", kRegBinary, std::string(5000, 'x'));
        }
        return kErrorSuccess;
    });

    std::int32_t type = 0;
    const ByteArray data = Read(L"K", L"v", type);

    EXPECT_EQ(type, 3);
    ASSERT_TRUE(data.has_value());
    // The result must be the grown value whole, not its first two bytes.
    EXPECT_EQ(std::string(data->begin(), data->end()), std::string(5000, 'x'));
}

TEST_F(ValueReadTest, ReadValueOfAKeyWithoutFullAccessFails) {
    Set(L"RO", L"v", kRegSz, std::string("a\0", 2));
    world.registry.SetReadOnly(kHkeyCurrentUser, "RO");

    std::int32_t type = 0;
    // The value is there, but the functions need full access to the key even for reading, so a
    // read-only key looks like one without the value.
    EXPECT_EQ(Read(L"RO", L"v", type), std::nullopt);
    EXPECT_EQ(type, -1);
    EXPECT_FALSE(ValueExists(services, kHkeyCurrentUser, L"RO", L"v"));
    EXPECT_FALSE(DeleteValue(services, kHkeyCurrentUser, L"RO", L"v"));
    // The refused deletion left the value in place.
    EXPECT_TRUE(probe.Bytes(kHkeyCurrentUser, L"RO", L"v").has_value());
}

TEST_F(ValueReadTest, ValueExistsAsksOnlyForPresence) {
    Set(L"K", L"big", kRegBinary, std::string(10000, 'x'));
    Set(L"K", L"", kRegSz, "");
    Set(L"K", L"empty", kRegNone, "");

    EXPECT_TRUE(ValueExists(services, kHkeyCurrentUser, L"K", L"big"));
    EXPECT_TRUE(ValueExists(services, kHkeyCurrentUser, L"K", L""));
    // A value without data still exists, although ReadValue gives no data for it.
    EXPECT_TRUE(ValueExists(services, kHkeyCurrentUser, L"K", L"empty"));
    EXPECT_FALSE(ValueExists(services, kHkeyCurrentUser, L"K", L"missing"));
    EXPECT_FALSE(ValueExists(services, kHkeyCurrentUser, L"Missing", L"big"));
}

TEST_F(ValueReadTest, DeleteValueReportsTheDeletionAndTheClose) {
    Set(L"K", L"a", kRegSz, "x");
    Set(L"K", L"b", kRegSz, "y");

    EXPECT_TRUE(DeleteValue(services, kHkeyCurrentUser, L"K", L"a"));
    EXPECT_FALSE(probe.Bytes(kHkeyCurrentUser, L"K", L"a").has_value());
    // The value is already gone, and a second deletion counts as a failure.
    EXPECT_FALSE(DeleteValue(services, kHkeyCurrentUser, L"K", L"a"));
    EXPECT_FALSE(DeleteValue(services, kHkeyCurrentUser, L"Missing", L"b"));

    // Only closing fails here, the deletion itself goes through.
    world.registry.SetFaultHook([](const RegistryCall& call) {
        return call.op == RegistryOp::CloseKey ? kErrorInvalidHandle : kErrorSuccess;
    });
    // False therefore does not prove that the value is still there: the check below finds it
    // deleted.
    EXPECT_FALSE(DeleteValue(services, kHkeyCurrentUser, L"K", L"b"));
    // Taken out first, so that the probe meets no faults.
    world.registry.SetFaultHook({});
    EXPECT_FALSE(probe.Bytes(kHkeyCurrentUser, L"K", L"b").has_value());
    checkHandles = false;
}

TEST_F(ValueReadTest, CopyValueCopiesDataAndTypeAndReportsTheType) {
    // The closing NUL is part of the stored data and must be copied with it. The first character
    // has a backslash as its second byte, which must pass unchanged.
    const std::string text = world.ansi->ToAnsi(L"表示") + '\0';
    Set(L"Src", L"sz", kRegSz, text);
    Set(L"Src", L"none", kRegNone, "");
    Set(L"Src", L"big", kRegBinary, std::string(6000, 'b'));

    // Neither New nor Dst exists yet, so the copy has to create the whole path. The result is the
    // type number of the source.
    EXPECT_EQ(CopyValue(services, kHkeyCurrentUser, L"Src", L"sz", L"New\\Dst", L"copy"), 1);
    EXPECT_EQ(probe.Bytes(kHkeyCurrentUser, L"New\\Dst", L"copy"), text);
    EXPECT_EQ(probe.Type(kHkeyCurrentUser, L"New\\Dst", L"copy"), kRegSz);

    // Type 0 without data is a value like others: it is copied as empty and reported as 0, not as
    // missing.
    EXPECT_EQ(CopyValue(services, kHkeyCurrentUser, L"Src", L"none", L"Src", L"none2"), 0);
    EXPECT_EQ(probe.Bytes(kHkeyCurrentUser, L"Src", L"none2"), "");
    EXPECT_EQ(probe.Type(kHkeyCurrentUser, L"Src", L"none2"), kRegNone);

    // An empty target name writes the default value of the key.
    EXPECT_EQ(CopyValue(services, kHkeyCurrentUser, L"Src", L"big", L"Src", L""), 3);
    EXPECT_EQ(probe.Bytes(kHkeyCurrentUser, L"Src", L""), std::string(6000, 'b'));
}

TEST_F(ValueReadTest, CopyValueOfAMissingSourceWritesNothing) {
    Set(L"Src", L"sz", kRegSz, "x");

    EXPECT_EQ(CopyValue(services, kHkeyCurrentUser, L"Src", L"missing", L"Dst", L"v"), -1);
    EXPECT_EQ(CopyValue(services, kHkeyCurrentUser, L"NoKey", L"sz", L"Dst", L"v"), -1);
    // The source must be read before the target key is created, or a failed copy would leave an
    // empty Dst behind.
    EXPECT_FALSE(probe.Exists(kHkeyCurrentUser, L"Dst"));
}

TEST_F(ValueReadTest, CopyValueReportsTheTypeReadWhenTheWriteFails) {
    Set(L"Src", L"v", kRegDword, std::string("\1\0\0\0", 4));
    probe.Create(kHkeyCurrentUser, L"Locked");
    world.registry.SetReadOnly(kHkeyCurrentUser, "Locked");

    // The result tells only what was read: 4 comes back although nothing was written, so a caller
    // cannot take it as proof of the copy.
    EXPECT_EQ(CopyValue(services, kHkeyCurrentUser, L"Src", L"v", L"Locked", L"v"), 4);
    EXPECT_FALSE(probe.Bytes(kHkeyCurrentUser, L"Locked", L"v").has_value());
}

}  // namespace
}  // namespace tolvex::testing
