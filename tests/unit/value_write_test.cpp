// Writing values and turning text into the bytes of the ANSI code page.
#include <gtest/gtest.h>

#include "platform/portable/utf8_codec.h"
#include "registry/value_write.h"
#include "tests/support/recording_registry.h"
#include "tests/support/registry_probe.h"
#include "tests/support/world.h"

namespace tolvex::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Turns text into code page bytes, writes them with WriteValue, and reads the result back through
// a probe that goes to the same registry. The registry under test belongs to a World, and the
// tests steer it by changing the reported platform, by putting a recorder in front of it, or by a
// hook that makes chosen calls fail. Text and binary data part ways at the end of the bytes, where
// only text gets a NUL. Tests that need a clean registry for each case build their own World and
// count its handles themselves.
class ValueWriteTest : public ::testing::Test {
protected:
    // A key handle left open fails the test here, even where the values came out right. This
    // counts only the fixture's own registry.
    void TearDown() override { EXPECT_EQ(world.registry.OpenHandleCount(), 0u); }
    // Reads the default value of a key under HKEY_CURRENT_USER. An empty optional means that there
    // is no such value, which differs from an empty string.
    std::optional<std::string> Stored(const std::wstring& path) {
        return probe.Bytes(kHkeyCurrentUser, path);
    }

    // The world comes first because the two members below refer into it, and members are built in
    // the order of their declaration.
    World world;
    const Services& services = world.services;
    RegistryProbe probe{world.registry, *world.ansi};
};

TEST_F(ValueWriteTest, StringToBytesGivesTheAnsiBytesLeadByteFirst) {
    struct Case {
        std::wstring text;
        Bytes bytes;
    };
    // The half-width katakana takes one byte, the other Japanese characters two. The second byte
    // of both characters in the fourth case is 0x5C, the code of the backslash, so code that looks
    // at single bytes would see two path separators there.
    const std::vector<Case> cases = {
        {L"AB", {0x41, 0x42}},
        {L"あ", {0x82, 0xA0}},
        {L"ｱ", {0xB1}},
        {L"ソ表", {0x83, 0x5C, 0x95, 0x5C}},
        {L"漢字だ", {0x8A, 0xBF, 0x8E, 0x9A, 0x82, 0xBE}},
        {L"a\"%1\" 4", {'a', '"', '%', '1', '"', ' ', '4'}},
    };
    for (const Case& c : cases) {
        const ByteArray bytes = StringToBytes(services, c.text);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(*bytes, c.bytes);
        // The length counts bytes and not characters, without a NUL: the three characters of the
        // fifth case give 6.
        EXPECT_EQ(AnsiLength(services, c.text), static_cast<std::int32_t>(c.bytes.size()));
    }
    // Empty text gives no array at all, not an array of size 0, so a caller has to test the result
    // before it reads through it.
    EXPECT_FALSE(StringToBytes(services, L"").has_value());
    EXPECT_EQ(AnsiLength(services, L""), 0);
}

// Where the code page is UTF-8, a character takes up to four bytes, and the two UTF-16
// halves of one beyond U+FFFF give its one sequence: every byte is kept, in order.
TEST(StringToBytesUnderUtf8, GivesAllTheBytesOfTheWholeText) {
    World world(MakeUtf8AnsiCodec());
    // U+20BB7, two halves where wchar_t is UTF-16.
    const std::wstring beyondBmp = sizeof(wchar_t) == 2
                                       ? std::wstring(L"\xD842\xDFB7")
                                       : std::wstring(1, static_cast<wchar_t>(0x20BB7));
    struct Case {
        std::wstring text;
        std::string bytes;
    };
    // U+20BB7 shows the joining of halves: 0xD842 and 0xDFB7 give 0x10000 + (0x42 << 10) + 0x3B7,
    // whose UTF-8 form is F0 A0 AE B7. Taken one by one, the halves would give two sequences of
    // three bytes. The half-width katakana, one byte in the test above, takes three here.
    const std::vector<Case> cases = {
        {L"AB", "AB"},
        {L"caf\xE9", "caf\xC3\xA9"},
        {L"ツール 置き場",
         "\xE3\x83\x84\xE3\x83\xBC\xE3\x83\xAB \xE7\xBD\xAE\xE3\x81\x8D\xE5\xA0\xB4"},
        {L"ｱ", "\xEF\xBD\xB1"},
        {L"x" + beyondBmp + L"y", "x\xF0\xA0\xAE\xB7y"},
        {L"\"C:\\ツール\\Tolvex.Dll\" 1 \"%1\"",
         "\"C:\\\xE3\x83\x84\xE3\x83\xBC\xE3\x83\xAB\\Tolvex.Dll\" 1 \"%1\""},
    };
    for (const Case& c : cases) {
        const ByteArray bytes = StringToBytes(world.services, c.text);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.bytes);
        EXPECT_EQ(AnsiLength(world.services, c.text), static_cast<std::int32_t>(c.bytes.size()));
        // Each case writes over the default value of the same key, so a shorter text after a
        // longer one also shows that no old bytes stay behind.
        ASSERT_TRUE(WriteValue(world.services, kHkeyCurrentUser, L"K", L"", bytes, kRegSz));
        EXPECT_EQ(RegistryProbe(world.registry, *world.ansi).Bytes(kHkeyCurrentUser, L"K"),
                  c.bytes + '\0');
    }
    EXPECT_FALSE(StringToBytes(world.services, L"").has_value());
}

TEST_F(ValueWriteTest, HexToLongReadsHexDigits) {
    EXPECT_EQ(HexToLong(L"00"), 0);
    EXPECT_EQ(HexToLong(L"82"), 0x82);
    EXPECT_EQ(HexToLong(L"FF"), 255);
    EXPECT_EQ(HexToLong(L"a0"), 0xA0);
    EXPECT_EQ(HexToLong(L"7FFFFFFF"), 0x7FFFFFFF);
    // Reading stops at the first character that is no hex digit and keeps what came before it;
    // with no digit at all the result is 0.
    EXPECT_EQ(HexToLong(L"1G"), 1);
    EXPECT_EQ(HexToLong(L""), 0);
}

TEST_F(ValueWriteTest, IsNTPlatformUnlessThe9xFamilyIsReported) {
    // Of these ids only 1 means the 9x family; 0 counts as NT as well.
    for (const auto& [id, nt] :
         std::vector<std::pair<std::uint32_t, bool>>{{0, true}, {1, false}, {2, true}}) {
        world.system.platformId = id;
        EXPECT_EQ(IsNTPlatform(services), nt) << id;
    }
}

TEST_F(ValueWriteTest, PassesTextBytesAsTheyAreOnNtAndWithTheirNulOn9x) {
    RecordingRegistry recorder(world.registry);
    const Services withRecorder{recorder,     *world.files, *world.ansi,  *world.numbers,
                                world.system, world.app,    world.toolkit};
    const ByteArray text = StringToBytes(services, L"漢字だ");
    const std::string bytes("\x8A\xBF\x8E\x9A\x82\xBE", 6);

    ASSERT_TRUE(WriteValue(withRecorder, kHkeyCurrentUser, L"New\\Deep\\Key", L"", text, kRegSz));
    world.system.platformId = kVerPlatformWin32Windows;
    ASSERT_TRUE(WriteValue(withRecorder, kHkeyCurrentUser, L"New\\Deep\\Key", L"", text, kRegSz));
    ASSERT_TRUE(
        WriteValue(withRecorder, kHkeyCurrentUser, L"New\\Deep\\Key", L"Bin", text, kRegBinary));

    ASSERT_EQ(recorder.writes.size(), 3u);
    EXPECT_EQ(recorder.writes[0].data, bytes);
    EXPECT_EQ(recorder.writes[1].data, bytes + '\0');
    EXPECT_EQ(recorder.writes[2].data, bytes);
    EXPECT_EQ(recorder.writes[2].type, kRegBinary);
    // A zero byte always follows the data, so that a platform that looks past a text's
    // bytes for its NUL reads a defined byte.
    for (const RecordedWrite& write : recorder.writes) EXPECT_EQ(write.byteAfterData, '\0');
    EXPECT_EQ(probe.Bytes(kHkeyCurrentUser, L"New\\Deep\\Key"), bytes + '\0');
    EXPECT_EQ(probe.Type(kHkeyCurrentUser, L"New\\Deep\\Key"), kRegSz);
    EXPECT_EQ(probe.Bytes(kHkeyCurrentUser, L"New\\Deep\\Key", L"Bin"), bytes);
}

TEST_F(ValueWriteTest, NoDataSetsAnEmptyValueAndKeysAreNotVolatile) {
    // With no data the value still comes into being, with its type and zero bytes; not even a NUL
    // is stored for the text type. The missing parent key E is created on the way.
    ASSERT_TRUE(WriteValue(services, kHkeyCurrentUser, L"E\\F", L"Name", std::nullopt, kRegSz));

    EXPECT_EQ(probe.Bytes(kHkeyCurrentUser, L"E\\F", L"Name"), std::string());
    EXPECT_EQ(probe.Type(kHkeyCurrentUser, L"E\\F", L"Name"), kRegSz);
    EXPECT_FALSE(world.registry.IsVolatile(kHkeyCurrentUser, "E"));
    EXPECT_FALSE(world.registry.IsVolatile(kHkeyCurrentUser, "E\\F"));
    world.registry.DropVolatileKeys();
    EXPECT_TRUE(probe.Exists(kHkeyCurrentUser, L"E\\F"));
}

TEST_F(ValueWriteTest, ReplacesTheValueOfAnExistingKey) {
    ASSERT_TRUE(
        WriteValue(services, kHkeyCurrentUser, L"K", L"", StringToBytes(services, L"old"), kRegSz));
    ASSERT_TRUE(
        WriteValue(services, kHkeyCurrentUser, L"K", L"", StringToBytes(services, L"new"), kRegSz));

    // The length is given because the literal alone would end at its NUL and compare only three
    // characters.
    EXPECT_EQ(Stored(L"K"), std::string("new\0", 4));
}

TEST_F(ValueWriteTest, ReportsEachFailedStep) {
    struct Case {
        RegistryOp failing;
        bool valueWritten;
    };
    // When closing fails, the value has already been set. A false result therefore does not prove
    // that nothing was written.
    for (const Case c : {Case{RegistryOp::CreateKey, false}, Case{RegistryOp::SetValue, false},
                         Case{RegistryOp::CloseKey, true}}) {
        World fresh;
        RegistryProbe freshProbe{fresh.registry, *fresh.ansi};
        fresh.registry.SetFaultHook([&](const RegistryCall& call) {
            return call.op == c.failing ? kErrorAccessDenied : kErrorSuccess;
        });

        EXPECT_FALSE(WriteValue(fresh.services, kHkeyCurrentUser, L"K", L"",
                                StringToBytes(fresh.services, L"v"), kRegSz));

        // The probe reads through the same registry, so the hook has to go first or it would fail
        // the probe's calls too.
        fresh.registry.SetFaultHook(nullptr);
        EXPECT_EQ(freshProbe.Bytes(kHkeyCurrentUser, L"K").has_value(), c.valueWritten);
        EXPECT_EQ(fresh.registry.OpenHandleCount(), 0u);
    }
}

// Writing as itself writes nothing where the key may be a link: one that holds a
// SymbolicLinkValue of type REG_LINK, or whose query for it fails with anything but
// "not found". A value of that name of another type is an ordinary value.
TEST_F(ValueWriteTest, WritingAsItselfWritesNothingWhereALinkMayStand) {
    struct Case {
        const char* name;
        std::uint32_t linkValueType;  // kRegNone: no such value
        ErrorCode queryError;
        bool written;
    };
    for (const Case c : {Case{"ordinary key", kRegNone, kErrorSuccess, true},
                         Case{"link", kRegLink, kErrorSuccess, false},
                         Case{"a text of that name", kRegSz, kErrorSuccess, true},
                         Case{"query denied", kRegNone, kErrorAccessDenied, false}}) {
        SCOPED_TRACE(c.name);
        World fresh;
        RegistryProbe freshProbe{fresh.registry, *fresh.ansi};
        freshProbe.Create(kHkeyCurrentUser, L"K");
        // The value gets no data, as its type alone makes the difference between the cases. The
        // handle is closed at once, or the count at the end would include it.
        if (c.linkValueType != kRegNone) {
            KeyHandle key = 0;
            ASSERT_EQ(fresh.registry.OpenKeyEx(kHkeyCurrentUser, "K", kKeyAllAccess, key), 0);
            fresh.registry.SetValueEx(key, "SymbolicLinkValue", c.linkValueType, nullptr, 0);
            fresh.registry.CloseKey(key);
        }
        fresh.registry.SetFaultHook([&](const RegistryCall& call) {
            return call.op == RegistryOp::QueryValue ? c.queryError : kErrorSuccess;
        });

        EXPECT_EQ(WriteValue(fresh.services, kHkeyCurrentUser, L"K", L"",
                             StringToBytes(fresh.services, L"v"), kRegSz, LinkRule::Itself),
                  c.written);

        fresh.registry.SetFaultHook(nullptr);
        // The key was created without a default value, so finding one proves that the write went
        // through.
        EXPECT_EQ(freshProbe.Bytes(kHkeyCurrentUser, L"K").has_value(), c.written);
        EXPECT_EQ(fresh.registry.OpenHandleCount(), 0u);
    }
}

}  // namespace
}  // namespace tolvex::testing
