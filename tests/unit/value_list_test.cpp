// Listing subkeys and values into a list box or one text, on the in-memory registry.
#include <gtest/gtest.h>

#include <map>

#include "platform/portable/headless_list_box.h"
#include "registry/value_list.h"
#include "tests/support/recording_registry.h"
#include "tests/support/registry_probe.h"
#include "tests/support/world.h"
#include "tests/unit/support_mods.h"

namespace tolvex::testing {
namespace {

using Items = std::vector<std::wstring>;
using std::string_literals::operator""s;

// Fills an in-memory registry and lists its subkeys, value names or values with data into a
// headless list box, or joins the names into one string. Each listing returns the index of its
// last entry, so three entries give 2, and both an empty and a missing key give -1. The box is
// only added to, so tests that list repeatedly clear or replace its items in between. After each
// test no registry handle may be left open, whichever way the listings ended.
class ValueListTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(world.registry.OpenHandleCount(), 0u); }
    // Stores the bytes as given: a text has a closing NUL only where the test writes one.
    void Set(const std::wstring& path, const std::wstring& name, std::uint32_t type,
             const std::string& bytes) {
        SetRawValue(world.registry, *world.ansi, kHkeyCurrentUser, path, name, type, bytes);
    }
    void SetMany(const std::wstring& path, int count) {
        // Starting at 1000 keeps the names equally long for the counts used here.
        for (int i = 0; i < count; ++i) Set(path, L"v" + std::to_wstring(1000 + i), kRegSz, "x");
    }
    World world;
    const Services& services = world.services;
    RegistryProbe probe{world.registry, *world.ansi};
    HeadlessListBox list;
};

TEST_F(ValueListTest, ListSubkeysAddsTheNamesBehindTheItemsThere) {
    for (const std::wstring name : {L"c", L"表示", L"a"})
        probe.Create(kHkeyCurrentUser, L"K\\" + name);
    // Only direct children are listed, so this name must not show up.
    probe.Create(kHkeyCurrentUser, L"K\\a\\deeper");
    probe.Create(kHkeyCurrentUser, L"Leaf");
    list.items = {L"before"};

    EXPECT_EQ(ListSubkeys(services, kHkeyCurrentUser, L"K", list), 2);
    // Subkeys come in the order of their names, not in that of their creation.
    EXPECT_EQ(list.items, (Items{L"before", L"a", L"c", L"表示"}));
    EXPECT_EQ(ListSubkeys(services, kHkeyCurrentUser, L"Leaf", list), -1);
    EXPECT_EQ(ListSubkeys(services, kHkeyCurrentUser, L"Missing", list), -1);
    // The two failed listings added nothing.
    EXPECT_EQ(list.ItemCount(), 4);
}

TEST_F(ValueListTest, ListValueNamesListsTheDefaultValueWhereItComes) {
    Set(L"K", L"first", kRegSz, "1");
    Set(L"K", L"", kRegSz, "d");
    Set(L"K", L"値", kRegDword, "\1\0\0\0"s);
    probe.Create(kHkeyCurrentUser, L"Empty");

    EXPECT_EQ(ListValueNames(services, kHkeyCurrentUser, L"K", list), 2);
    // Values keep the order in which they were set, and the default value is an empty item in its
    // place.
    EXPECT_EQ(list.items, (Items{L"first", L"", L"値"}));
    EXPECT_EQ(ListValueNames(services, kHkeyCurrentUser, L"Empty", list), -1);
    EXPECT_EQ(ListValueNames(services, kHkeyCurrentUser, L"Missing", list), -1);
    EXPECT_EQ(list.ItemCount(), 3);
}

TEST_F(ValueListTest, ListingsListNamesOfEveryLength) {
    const std::wstring ascii(80, L'a');
    // The longest value name Windows allows, in characters. Each takes two bytes in the code page,
    // so the name needs 32766 bytes there.
    const std::wstring longest(16383, L'名');
    Set(L"K", ascii, kRegSz, "1");
    Set(L"K", longest, kRegSz, "2");
    Set(L"K", L"z", kRegSz, "3");
    std::wstring names;

    EXPECT_EQ(ListValueNames(services, kHkeyCurrentUser, L"K", list), 2);
    EXPECT_EQ(list.items, (Items{ascii, longest, L"z"}));
    EXPECT_EQ(JoinValueNames(services, kHkeyCurrentUser, L"K", names), 2);
    EXPECT_EQ(names, ascii + L'\0' + longest + L'\0' + L"z");

    // 255 characters is the limit for the name of a key.
    const std::wstring subkey(255, L'鍵');
    probe.Create(kHkeyCurrentUser, L"Keys\\" + subkey);
    EXPECT_EQ(ListSubkeys(services, kHkeyCurrentUser, L"Keys", list), 0);
    // The box still holds the value names from above, so only its last item is compared.
    EXPECT_EQ(list.items.back(), subkey);
}

TEST_F(ValueListTest, ListingsYieldAfterEvery50thEntry) {
    std::vector<int> itemsAtYields;
    // Notes how many items the box holds at each yield, which shows that the 50th entry is already
    // in it.
    world.toolkit.onYield = [&] { itemsAtYields.push_back(list.ItemCount()); };
    struct Case {
        int values;
        std::vector<int> itemsAtYields;
    };
    // 49 values never yield, 50 yield once, right at the end, and 120 yield after 50 and 100.
    const std::vector<Case> cases = {{49, {}}, {50, {50}}, {120, {50, 100}}};
    for (const Case& c : cases) {
        const std::wstring path = L"Many" + std::to_wstring(c.values);
        SetMany(path, c.values);
        // ListValuesWithData also puts a default line on top for these keys. It may do so only
        // after the last yield, or the counts would be 51 and 101.
        for (const auto& listing : {ListValueNames, ListValuesWithData}) {
            list.items.clear();
            itemsAtYields.clear();
            EXPECT_EQ(listing(services, kHkeyCurrentUser, path, list), c.values - 1);
            EXPECT_EQ(itemsAtYields, c.itemsAtYields) << c.values << " values";
        }
        std::wstring names;
        // The counter runs on through the whole test, so only the difference belongs to this call.
        const int yieldsBefore = world.toolkit.yields;
        EXPECT_EQ(JoinValueNames(services, kHkeyCurrentUser, path, names), c.values - 1);
        EXPECT_EQ(world.toolkit.yields - yieldsBefore, static_cast<int>(c.itemsAtYields.size()));
    }
    for (int i = 0; i < 100; ++i) {
        probe.Create(kHkeyCurrentUser, L"ManyKeys\\k" + std::to_wstring(i));
    }
    list.items.clear();
    // JoinValueNames yields too, and the callback has recorded those calls, so they must go before
    // the next comparison.
    itemsAtYields.clear();
    EXPECT_EQ(ListSubkeys(services, kHkeyCurrentUser, L"ManyKeys", list), 99);
    EXPECT_EQ(itemsAtYields, (std::vector<int>{50, 100}));
}

TEST_F(ValueListTest, JoinValueNamesJoinsWithNulAndKeepsTheTextForAMissingKey) {
    Set(L"K", L"a", kRegSz, "1");
    Set(L"K", L"", kRegSz, "2");
    Set(L"K", L"b", kRegSz, "3");
    probe.Create(kHkeyCurrentUser, L"Empty");
    std::wstring names = L"stale";

    EXPECT_EQ(JoinValueNames(services, kHkeyCurrentUser, L"K", names), 2);
    // The empty name of the default value leaves two NULs side by side.
    EXPECT_EQ(names, L"a\0\0b"s);
    names = L"stale";
    EXPECT_EQ(JoinValueNames(services, kHkeyCurrentUser, L"Empty", names), -1);
    // An empty key clears the text while a missing key leaves it alone. The result is -1 for both,
    // so only the text tells them apart.
    EXPECT_EQ(names, L"");
    names = L"stale";
    EXPECT_EQ(JoinValueNames(services, kHkeyCurrentUser, L"Missing", names), -1);
    EXPECT_EQ(names, L"stale");
}

TEST_F(ValueListTest, ListValuesWithDataShowsEachTypesData) {
    const std::string big(5000, '\x5A');
    Set(L"K", L"bin", kRegBinary, "\x01\xAB\xFF");
    Set(L"K", L"nobytes", kRegBinary, "");
    Set(L"K", L"big", kRegBinary, big);
    // Quoted texts end at the first NUL, so the b is not shown. The multi and exp values below
    // come without quotes and with all their NULs.
    Set(L"K", L"sz", kRegSz, "a\0b\0"s);
    Set(L"K", L"emptysz", kRegSz, "\0"s);
    Set(L"K", L"nodatasz", kRegSz, "");
    Set(L"K", L"日本", kRegSz, "\x93\xFA\x96\x7B\0"s);
    Set(L"K", L"dw", kRegDword, "\x0A\0\0\0"s);
    Set(L"K", L"neg", kRegDword, "\xFF\xFF\xFF\xFF");
    Set(L"K", L"multi", kRegMultiSz, "a\0b\0\0"s);
    Set(L"K", L"exp", kRegExpandSz, "%PATH%\0"s);
    std::wstring bigHex;
    // Pairs with spaces only between them: 5000 bytes give 14999 characters.
    for (std::size_t i = 0; i < big.size(); ++i) bigHex += i == 0 ? L"5a" : L" 5a";

    // Eleven values give 10. The default line on top is a twelfth item that the result does not
    // count.
    EXPECT_EQ(ListValuesWithData(services, kHkeyCurrentUser, L"K", list), 10);

    EXPECT_EQ(list.items, (Items{
                              L"(標準) = \"\"",
                              L"bin = 01 ab ff",
                              L"nobytes = ",
                              L"big = " + bigHex,
                              L"sz = \"a\"",
                              L"emptysz = \"\"",
                              L"nodatasz = \"\"",
                              L"日本 = \"日本\"",
                              L"dw = 0x0000000a(10)",
                              L"neg = 0xffffffff(-1)",
                              L"multi = a\0b\0\0"s,
                              L"exp = %PATH%\0"s,
                          }));
}

TEST_F(ValueListTest, ListValuesWithDataPutsTheDefaultLineOnTopWhenNeeded) {
    Set(L"OnlyDefault", L"", kRegSz, "abc\0"s);
    Set(L"DefaultLater", L"x", kRegSz, "1\0"s);
    Set(L"DefaultLater", L"", kRegSz, "d\0"s);
    probe.Create(kHkeyCurrentUser, L"Empty");
    struct Case {
        std::wstring path;
        Items before;
        std::int32_t result;
        Items after;
    };
    // Once a key has been listed, a default line with empty data goes on top unless the first item
    // of the box already holds the default mark. That item may be an older one: "old (標準)"
    // prevents the line, while "old" brings it even though the default value itself was listed. A
    // missing key leaves the box as it was.
    const std::vector<Case> cases = {
        {L"Empty", {}, -1, {L"(標準) = \"\""}},
        {L"OnlyDefault", {}, 0, {L"(標準) = \"abc\""}},
        {L"DefaultLater", {}, 1, {L"(標準) = \"\"", L"x = \"1\"", L"(標準) = \"d\""}},
        {L"DefaultLater", {L"old (標準)"}, 1, {L"old (標準)", L"x = \"1\"", L"(標準) = \"d\""}},
        {L"OnlyDefault", {L"old"}, 0, {L"(標準) = \"\"", L"old", L"(標準) = \"abc\""}},
        {L"Missing", {}, -1, {}},
        {L"Missing", {L"old"}, -1, {L"old"}},
    };
    for (const Case& c : cases) {
        list.items = c.before;
        EXPECT_EQ(ListValuesWithData(services, kHkeyCurrentUser, c.path, list), c.result) << c.path;
        EXPECT_EQ(list.items, c.after) << c.path;
    }
}

TEST_F(ValueListTest, ListValuesWithDataEndsAfterTheLineOfAFailedRead) {
    Set(L"K", L"a", kRegSz, "1\0"s);
    Set(L"K", L"b", kRegSz, "22\0"s);
    Set(L"K", L"c", kRegBinary, "\x01\x02");
    Set(L"K", L"d", kRegSz, "4\0"s);
    struct Case {
        std::string failing;
        bool probeAnswers;  // else every query of the value fails
        Items after;
    };
    const std::vector<Case> cases = {
        // The probe gives the size, the read fails: the buffer keeps its spaces.
        {"b", true, {L"(標準) = \"\"", L"a = \"1\"", L"b = \"   \""}},
        {"b", false, {L"(標準) = \"\"", L"a = \"1\"", L"b = "}},
        {"c", true, {L"(標準) = \"\"", L"a = \"1\"", L"b = \"22\"", L"c = "}},
    };
    for (const Case& c : cases) {
        int queries = 0;
        // The listing reads a value, and after a failed read probes it, then reads again.
        world.registry.SetFaultHook([&](const RegistryCall& call) {
            if (call.op != RegistryOp::QueryValue || call.name != c.failing) return kErrorSuccess;
            const bool probe = ++queries == 2 && c.probeAnswers;
            return probe ? kErrorSuccess : kErrorInvalidParameter;
        });
        list.items.clear();
        EXPECT_EQ(ListValuesWithData(services, kHkeyCurrentUser, L"K", list),
                  static_cast<std::int32_t>(c.after.size()) - 2);
        EXPECT_EQ(list.items, c.after) << c.failing;
    }
    world.registry.SetFaultHook({});
}

// Where the size probe of a text reports more than the read writes, the unwritten bytes
// show as spaces, as when each value is probed first; a REG_SZ whose NUL comes before them
// does not show them. Every other value is read with one query.
TEST_F(ValueListTest, ListValuesWithDataShowsTheProbedSizeOfATextAndReadsTheRestOnce) {
    Set(L"K", L"sz", kRegSz, "ab\0"s);
    Set(L"K", L"nodata", kRegSz, "");
    Set(L"K", L"exp", kRegExpandSz, "%P%\0"s);
    Set(L"K", L"dw", kRegDword, "\x0A\0\0\0"s);
    Set(L"K", L"bin", kRegBinary, "\x01\x02");
    RecordingRegistry widerProbes(world.registry);
    widerProbes.extraTextSizeBytes = 2;
    const Services withWiderProbes{widerProbes,  *world.files, *world.ansi,  *world.numbers,
                                   world.system, world.app,    world.toolkit};
    std::map<std::string, int> queries;
    world.registry.SetFaultHook([&](const RegistryCall& call) {
        if (call.op == RegistryOp::QueryValue) ++queries[call.name];
        return kErrorSuccess;
    });

    EXPECT_EQ(ListValuesWithData(withWiderProbes, kHkeyCurrentUser, L"K", list), 4);

    world.registry.SetFaultHook({});
    EXPECT_EQ(list.items, (Items{L"(標準) = \"\"", L"sz = \"ab\"", L"nodata = \"  \"",
                                 L"exp = %P%\0  "s, L"dw = 0x0000000a(10)", L"bin = 01 02"}));
    EXPECT_EQ(queries, (std::map<std::string, int>{
                           {"sz", 1}, {"nodata", 3}, {"exp", 3}, {"dw", 1}, {"bin", 1}}));
}

}  // namespace
}  // namespace tolvex::testing
