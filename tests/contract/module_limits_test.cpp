// The registry modules on trees at the limits of the registry, and the suite's
// instantiation for the in-memory store.
#include "tests/contract/module_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "platform/portable/headless_list_box.h"
#include "registry/key_ops.h"
#include "registry/value_list.h"
#include "registry/value_read.h"

namespace tolvex {

namespace {

// Each test builds a tree with the fixture's own registry helpers, runs module functions on it,
// and compares the outcome with what the helpers read back. SetUp makes the world first, then the
// module services over its registry, then the scratch key, since every helper needs the registry
// and the text conversions need the services. The helpers speak ANSI bytes and the modules wide
// text, so expected names pass through Widened and paths through Wide or WideSub. TearDown deletes
// the recorded top-level keys and the scratch key.
constexpr RootKey kUser = kHkeyCurrentUser;
constexpr const char* kLimitsRoot = "Software\\TolvexLimits";
// The A-calls take subkey paths of at most this many characters.
constexpr std::size_t kMaxPathCharacters = 260;
// Counted in characters, not bytes: a Japanese name of this length takes 510 bytes in code page
// 932.
constexpr std::size_t kMaxKeyNameCharacters = 255;
constexpr std::size_t kMaxValueNameCharacters = 16383;
constexpr std::size_t kMegabyte = 1 << 20;

using Bytes = std::vector<std::uint8_t>;

// The names of a joined list, split at each NUL; none for the empty text.
std::vector<std::wstring> SplitAtNul(const std::wstring& joined) {
    std::vector<std::wstring> names;
    // Without this return the last push_back would turn the empty text into one empty name.
    if (joined.empty()) return names;
    std::size_t start = 0;
    // A text with n NULs gives n + 1 names: in "a", NUL, "b" the NUL is at 1, so "a" is taken,
    // start becomes 2, and "b" is added after the loop.
    for (std::size_t end; (end = joined.find(L'\0', start)) != std::wstring::npos;
         start = end + 1) {
        names.push_back(joined.substr(start, end - start));
    }
    names.push_back(joined.substr(start));
    return names;
}

// The bytes 0x0A and 0xFF become "0a ff". For n bytes, n above 0, the text has 3n - 1 characters,
// which the megabyte test relies on for its length check.
std::wstring LowerHexPairs(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::wstring text;
    text.reserve(bytes.size() * 3);
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) text += L' ';
        text += static_cast<wchar_t>(kDigits[byte >> 4]);
        text += static_cast<wchar_t>(kDigits[byte & 0xF]);
    }
    return text;
}

// Bytes that never repeat in a short period, so that a lost or doubled stretch shows.
Bytes ScrambledBytes(std::size_t size) {
    Bytes bytes(size);
    // The fixed start value gives the same bytes on every run. The arithmetic is unsigned and
    // wraps at 32 bits.
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : bytes) {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat quickly, so the byte is taken from bits 23 to
        // 30. Even bit 23 repeats only after 2^24 steps, far beyond a megabyte.
        byte = static_cast<std::uint8_t>(state >> 23);
    }
    return bytes;
}

// Numbered Japanese phrases and ASCII filler: exactly ansiSize bytes in code page 932.
std::wstring NumberedText(std::size_t ansiSize) {
    std::wstring text;
    std::size_t bytes = 0;
    for (int i = 0;; ++i) {
        const std::wstring number = std::to_wstring(i);
        const std::size_t phraseBytes =
            number.size() + std::size_t{2} * 5;  // five double-byte characters
        // Stopping before the phrase is added keeps bytes at or below ansiSize, so the subtraction
        // for the filler cannot wrap. For 30 bytes, phrases 0 and 1 take 22, a third would reach
        // 33, and eight x's fill the rest.
        if (bytes + phraseBytes > ansiSize) break;
        text += number + L"番目の値、";
        bytes += phraseBytes;
    }
    text.append(ansiSize - bytes, L'x');
    return text;
}

std::vector<std::wstring> Widened(const std::vector<std::string>& names, const AnsiCodec& codec) {
    std::vector<std::wstring> wide;
    wide.reserve(names.size());
    for (const std::string& name : names) wide.push_back(codec.FromAnsi(name));
    return wide;
}

}  // namespace

// The result becomes part of the test names, so it must be unique within an instantiation and hold
// no blanks or punctuation.
std::string LimitsWorldName(const ::testing::TestParamInfo<LimitsWorld>& info) {
    return info.param.factory.name;
}

void ModuleLimits::SetUp() {
    world_ = GetParam().factory.make();
    modules_ = std::make_unique<ModuleServices>(world_->registry());
    // The size checks below count two bytes for each Japanese character. UTF-8, for instance,
    // would give 6 here.
    ASSERT_EQ(Ansi(L"日本").size(), 4u) << "the tests need code page 932";
    unique_ = UniqueName();
    scratch_ = std::string(kLimitsRoot) + "\\" + unique_;
    MakeKey(scratch_);
}

void ModuleLimits::TearDown() {
    // The result is ignored because a passing test has already deleted its top-level keys itself.
    for (const std::string& name : topLevel_) DeleteTree(reg(), kUser, name);
    DeleteTree(reg(), kUser, scratch_);
    EXPECT_FALSE(KeyThere(scratch_));
    KeyHandle parent = 0;
    if (reg().OpenKeyEx(kUser, kLimitsRoot, kKeyAllAccess, parent) == kErrorSuccess) {
        reg().DeleteKey(parent, "");  // fails while another run still has its scratch key
        reg().CloseKey(parent);
    }
}

// An empty relative path gives the scratch key itself, without a trailing backslash.
std::string ModuleLimits::Sub(const std::string& relative) const {
    return relative.empty() ? scratch_ : scratch_ + "\\" + relative;
}

std::wstring ModuleLimits::TopLevelName(std::size_t length, wchar_t fill) {
    std::wstring name = L"TolvexLimits" + Wide(unique_);
    if (fill > 0x7F) {
        // Full-width forms, so that every character of the name takes two bytes.
        for (wchar_t& c : name) c = static_cast<wchar_t>(c - L'!' + 0xFF01);
    }
    // The max keeps the unique prefix from being cut when length is shorter than it; the name is
    // then longer than asked for.
    name.resize(std::max(name.size(), length), fill);
    // Recorded before the caller can create the key, so that TearDown removes it even if the test
    // stops early.
    topLevel_.push_back(Ansi(name));
    return name;
}

// Missing parent keys are created on the way, which lets the tests make a path such as name\c\g in
// one call. A failed assertion here ends only this helper, not the calling test.
void ModuleLimits::MakeKey(const std::string& path) {
    ScopedKey key(reg());
    std::uint32_t disposition = 0;
    ASSERT_EQ(reg().CreateKeyEx(kUser, path, "", kRegOptionNonVolatile, kKeyAllAccess, key.out(),
                                disposition),
              kErrorSuccess)
        << path;
}

// The key must already exist, since it is opened and not created. The bytes are stored as given,
// so text data has to bring its own NUL.
void ModuleLimits::SetValue(const std::string& path, const std::string& name, std::uint32_t type,
                            const Bytes& data) {
    ScopedKey key(reg());
    ASSERT_EQ(reg().OpenKeyEx(kUser, path, kKeyAllAccess, key.out()), kErrorSuccess) << path;
    ASSERT_EQ(reg().SetValueEx(key.get(), name, type, data.data(),
                               static_cast<std::uint32_t>(data.size())),
              kErrorSuccess);
}

// Any failure to open counts as absent, not just a missing key.
bool ModuleLimits::KeyThere(const std::string& path) {
    ScopedKey key(reg());
    return reg().OpenKeyEx(kUser, path, kKeyRead, key.out()) == kErrorSuccess;
}

// A key that cannot be opened gives the same empty list as one without subkeys. The empty path
// lists HKEY_CURRENT_USER itself.
std::vector<std::string> ModuleLimits::SubkeyNames(const std::string& path) {
    std::vector<std::string> names;
    ScopedKey key(reg());
    if (reg().OpenKeyEx(kUser, path, kKeyRead, key.out()) != kErrorSuccess) return names;
    std::vector<char> name(1024);
    for (std::uint32_t i = 0;
         reg().EnumKey(key.get(), i, name.data(), static_cast<std::uint32_t>(name.size())) ==
         kErrorSuccess;
         ++i) {
        names.emplace_back(name.data());
    }
    return names;
}

std::vector<std::string> ModuleLimits::ValueNames(const std::string& path) {
    std::vector<std::string> names;
    ScopedKey key(reg());
    if (reg().OpenKeyEx(kUser, path, kKeyRead, key.out()) != kErrorSuccess) return names;
    std::vector<char> name(2 * kMaxValueNameCharacters + 2);
    for (std::uint32_t i = 0;; ++i) {
        // The call takes the buffer size in length and leaves the name's length there, so it must
        // be set anew for each value. Otherwise a long name after a short one would not fit.
        auto length = static_cast<std::uint32_t>(name.size());
        if (reg().EnumValue(key.get(), i, name.data(), length, nullptr, nullptr) != kErrorSuccess) {
            return names;
        }
        names.emplace_back(name.data(), length);
    }
}

std::optional<Bytes> ModuleLimits::ValueData(const std::string& path, const std::string& name,
                                             std::uint32_t& type) {
    ScopedKey key(reg());
    std::uint32_t size = 0;
    if (reg().OpenKeyEx(kUser, path, kKeyRead, key.out()) != kErrorSuccess ||
        reg().QueryValueEx(key.get(), name, &type, nullptr, &size) != kErrorSuccess) {
        return std::nullopt;
    }
    // The first query, without a buffer, only reports the size. A value of no bytes gives an empty
    // vector, which callers can tell from no value.
    Bytes data(size);
    if (reg().QueryValueEx(key.get(), name, &type, data.data(), &size) != kErrorSuccess) {
        return std::nullopt;
    }
    data.resize(size);
    return data;
}

// A key name of 255 characters fits directly below the root only: with the scratch key
// in front, the path would pass the 260 characters the A-calls take. Below such a key,
// names of up to four characters in all still fit.
TEST_P(ModuleLimits, SubkeyNamesOf255CharactersAreListedAndDeletedWhole) {
    const std::wstring ascii = TopLevelName(kMaxKeyNameCharacters, L'k');
    const std::wstring japanese = TopLevelName(kMaxKeyNameCharacters, L'鍵');
    ASSERT_EQ(Ansi(ascii).size(), kMaxKeyNameCharacters);
    ASSERT_EQ(Ansi(japanese).size(), 2 * kMaxKeyNameCharacters);
    for (const std::wstring& name : {ascii, japanese}) {
        ASSERT_LE((name + L"\\c\\g").size(), kMaxPathCharacters);
        MakeKey(Ansi(name + L"\\c\\g"));
        SetValue(Ansi(name + L"\\c"), "v", kRegDword, {1, 0, 0, 0});
    }
    // HKEY_CURRENT_USER may hold other keys too, so the expected names and their order are read
    // from the registry itself.
    const std::vector<std::wstring> before = Widened(SubkeyNames(""), services().ansi);
    ASSERT_EQ(std::count(before.begin(), before.end(), ascii), 1);
    ASSERT_EQ(std::count(before.begin(), before.end(), japanese), 1);

    // The old text must be replaced, whereas the list box further down must keep its earlier item.
    // Both functions return the highest index, one less than the number of names.
    std::wstring joined = L"stale";
    EXPECT_EQ(JoinSubkeys(services(), kUser, L"", joined),
              static_cast<std::int32_t>(before.size()) - 1);
    EXPECT_EQ(SplitAtNul(joined), before);
    HeadlessListBox list;
    list.items = {L"earlier"};
    EXPECT_EQ(ListSubkeys(services(), kUser, L"", list),
              static_cast<std::int32_t>(before.size()) - 1);
    std::vector<std::wstring> expectedItems = {L"earlier"};
    expectedItems.insert(expectedItems.end(), before.begin(), before.end());
    EXPECT_EQ(list.items, expectedItems);

    std::vector<std::wstring> remaining = before;
    for (const std::wstring& name : {ascii, japanese}) {
        EXPECT_TRUE(DeleteKeyTree(services(), kUser, name));
        EXPECT_FALSE(KeyThere(Ansi(name)));
        // After each deletion the other names must remain in unchanged order. The counts asserted
        // above ensure that find meets the name.
        remaining.erase(std::find(remaining.begin(), remaining.end(), name));
        EXPECT_EQ(Widened(SubkeyNames(""), services().ansi), remaining);
    }
}

// 64 levels of two-character names, each level with a leaf beside it, keep the deepest
// path within the 260 characters of the A-calls below the scratch key.
TEST_P(ModuleLimits, DeleteKeyTreeRemovesATree64LevelsDeep) {
    std::string path = Sub();
    std::string top;
    for (int level = 0; level < 64; ++level) {
        // Level 7 adds "\07" and level 12 adds "\12", so each level takes three characters and all
        // 64 take 192.
        path += (level < 10 ? "\\0" : "\\") + std::to_string(level);
        if (level == 0) top = path;
        MakeKey(path + "\\s");
        SetValue(path, "v", kRegSz, {'a', 0});
    }
    ASSERT_LE(path.size(), kMaxPathCharacters);
    ASSERT_TRUE(KeyThere(path));
    // A sibling of the tree's top, which must survive to show that the deletion stays inside the
    // tree.
    MakeKey(Sub("keep"));

    EXPECT_TRUE(DeleteKeyTree(services(), kUser, Wide(top)));
    EXPECT_FALSE(KeyThere(top));
    EXPECT_EQ(SubkeyNames(Sub()), std::vector<std::string>{"keep"});
}

TEST_P(ModuleLimits, AKeyWithTheMostSubkeysIsListedAndDeletedWhole) {
    const std::uint32_t count = GetParam().wideKeyCount;
    std::vector<std::wstring> expected;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Zero-padded digits sort the same way on every registry.
        const std::wstring digits = std::to_wstring(i);
        std::wstring name = L"k";
        // Number 42 becomes "k000042". The padding assumes at most six digits, so wideKeyCount may
        // not exceed 1000000; beyond that the unsigned subtraction would wrap.
        name.append(6 - digits.size(), L'0').append(digits);
        MakeKey(Sub("wide\\" + Ansi(name)));
        expected.push_back(std::move(name));
    }

    std::wstring joined;
    EXPECT_EQ(JoinSubkeys(services(), kUser, WideSub("wide"), joined),
              static_cast<std::int32_t>(count) - 1);
    EXPECT_EQ(SplitAtNul(joined), expected);
    // One yield for every full 50 subkeys, 2000 for the default count. This has to be checked
    // before the next module call, which could add yields of its own.
    EXPECT_EQ(toolkit().yields, static_cast<int>(count / 50));
    HeadlessListBox list;
    EXPECT_EQ(ListSubkeys(services(), kUser, WideSub("wide"), list),
              static_cast<std::int32_t>(count) - 1);
    EXPECT_EQ(list.items, expected);

    EXPECT_TRUE(DeleteKeyTree(services(), kUser, WideSub("wide")));
    EXPECT_FALSE(KeyThere(Sub("wide")));
    EXPECT_EQ(SubkeyNames(Sub()), std::vector<std::string>{});
}

TEST_P(ModuleLimits, MegabyteValuesAreReadCopiedAndListedWhole) {
    const Bytes binary = ScrambledBytes(kMegabyte);
    // One byte less than a megabyte, so that the data with its NUL is exactly a megabyte.
    const std::wstring text = NumberedText(kMegabyte - 1);
    const std::string ansiText = Ansi(text);
    ASSERT_EQ(ansiText.size(), kMegabyte - 1);
    const Bytes textData(ansiText.c_str(), ansiText.c_str() + kMegabyte);  // with its NUL
    MakeKey(Sub("big"));
    SetValue(Sub("big"), "bin", kRegBinary, binary);
    SetValue(Sub("big"), "text", kRegSz, textData);

    struct Case {
        const char* name;
        std::uint32_t type;
        const Bytes& data;
    };
    for (const Case& value : {Case{"bin", kRegBinary, binary}, Case{"text", kRegSz, textData}}) {
        SCOPED_TRACE(value.name);
        const std::wstring name = Wide(value.name);
        std::int32_t type = -1;
        EXPECT_EQ(ReadValue(services(), kUser, WideSub("big"), name, type), value.data);
        EXPECT_EQ(type, static_cast<std::int32_t>(value.type));
        // The test never makes the key "copy", so CopyValue has to create it on the first turn and
        // add to it on the second.
        EXPECT_EQ(CopyValue(services(), kUser, WideSub("big"), name, WideSub("copy"), name + L"2"),
                  static_cast<std::int32_t>(value.type));
        std::uint32_t copiedType = 0;
        EXPECT_EQ(ValueData(Sub("copy"), std::string(value.name) + "2", copiedType), value.data);
        EXPECT_EQ(copiedType, value.type);
    }
    EXPECT_EQ(ValueNames(Sub("copy")), (std::vector<std::string>{"bin2", "text2"}));

    HeadlessListBox list;
    // The result is 1 for the two values set, though three lines appear: the unset default value
    // gets the first line and is not counted.
    EXPECT_EQ(ListValuesWithData(services(), kUser, WideSub("big"), list), 1);
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0], L"(標準) = \"\"");
    // Six characters of prefix and 3 * 1048576 - 1 of hexadecimal pairs make 3145733.
    EXPECT_EQ(list.items[1].size(), std::wstring(L"bin = ").size() + 3 * kMegabyte - 1);
    // Compared whole with ==, so that a failure does not print megabytes.
    EXPECT_TRUE(list.items[1] == L"bin = " + LowerHexPairs(binary));
    EXPECT_TRUE(list.items[2] == L"text = \"" + text + L"\"");
}

TEST_P(ModuleLimits, ValueNamesOf16383CharactersAreListedWhole) {
    const std::wstring ascii(kMaxValueNameCharacters, L'v');
    const std::wstring japanese(kMaxValueNameCharacters, L'値');
    ASSERT_EQ(Ansi(japanese).size(), 2 * kMaxValueNameCharacters);
    // In this order both when values keep the order they were set in and when sorted.
    const std::vector<std::wstring> names = {ascii, L"z", japanese};
    MakeKey(Sub("names"));
    for (const std::wstring& name : names)
        SetValue(Sub("names"), Ansi(name), kRegDword, {1, 0, 0, 0});
    // Makes sure the registry itself kept the long names whole, so that a later mismatch points to
    // the modules.
    ASSERT_EQ(Widened(ValueNames(Sub("names")), services().ansi), names);

    HeadlessListBox list;
    EXPECT_EQ(ListValueNames(services(), kUser, WideSub("names"), list), 2);
    EXPECT_EQ(list.items, names);
    std::wstring joined = L"stale";
    EXPECT_EQ(JoinValueNames(services(), kUser, WideSub("names"), joined), 2);
    EXPECT_EQ(SplitAtNul(joined), names);
}

// The inner braces fill only the factory, so wideKeyCount keeps its default of 100000.
INSTANTIATE_TEST_SUITE_P(Memory, ModuleLimits,
                         ::testing::Values(LimitsWorld{{"Memory", MakeMemoryWorld}}),
                         LimitsWorldName);

}  // namespace tolvex
