// The registry contract suite, its instantiation for the in-memory store, and the
// store's own test hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>
#include <random>
#include <tuple>

#include "platform/portable/memory_registry.h"
#include "tests/contract/registry_contract.h"

namespace tolvex {

namespace {

// Runs one set of parameterised tests against a registry supplied by a world object, then tests
// the in-memory registry's own hooks directly. For each contract test the fixture builds a fresh
// world, creates a uniquely named scratch key and works below it through small helpers that turn
// relative paths into full ones. Teardown lifts access locks first, then deletes depth first and
// checks that the scratch key is gone. Expectations that differ between registries are chosen from
// the world's behaviour flags. Handles are held in ScopedKey objects in the contract tests, while
// the in-memory tests mostly close theirs by hand so that handle counts and call logs can be
// checked.
constexpr RootKey kUser = kHkeyCurrentUser;
// Shared by concurrent runs, which is why each test adds a unique name below it and teardown
// removes it only when it is empty.
constexpr const char* kContractRoot = "Software\\TolvexContract";

using Bytes = std::vector<std::uint8_t>;

// The iterator pair picks the range constructor, so NULs inside the view are kept. Callers
// therefore build their strings with an explicit length: std::string("default\0", 8) gives seven
// letters and one NUL, where the bare literal would stop before the NUL.
Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

// Joins a random number and the steady clock's tick count, as in "T123_456". The clock part still
// separates runs where random_device yields a fixed sequence. The name holds only ASCII letters,
// digits and an underscore, so it has as many bytes as characters, which the length tests rely on.
std::string UniqueName() {
    std::random_device random;
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::string name = "T";
    name += std::to_string(random());
    name += "_";
    name += std::to_string(ticks);
    return name;
}

// Removes root\path and everything below it, children first.
void DeleteTree(Registry& registry, RootKey root, const std::string& path) {
    // Names are gathered completely before anything is deleted. Enumeration goes by index, so
    // deleting child 0 during the loop would move child 1 into its place and the next step would
    // skip it.
    std::vector<std::string> children;
    KeyHandle key = 0;
    // A key that is missing, or that refuses full access, ends the call silently. Teardown
    // therefore has to restore access before it comes here.
    if (registry.OpenKeyEx(root, path, kKeyAllAccess, key) != kErrorSuccess) return;
    // A name of 255 double-byte characters takes 510 bytes and a NUL, so 1024 leaves ample room. A
    // name that did not fit would end the loop like the end of the list.
    char name[1024];
    for (std::uint32_t i = 0; registry.EnumKey(key, i, name, sizeof name) == kErrorSuccess; ++i) {
        children.emplace_back(name);
    }
    for (const std::string& child : children) {
        // Each child is reopened by its full path from the root. The path has to name a key: an
        // empty one would give the child a leading backslash, which the registry refuses as a bad
        // path name.
        DeleteTree(registry, root, (path + '\\').append(child));
    }
    // The empty subkey name means the opened key itself. This works only once the children are
    // gone; the result is ignored, so a caller that needs certainty must look for the key
    // afterwards, as TearDown does.
    registry.DeleteKey(key, "");
    // Deleting a key does not close its handles, so the close is still needed after the deletion.
    registry.CloseKey(key);
}

namespace {

// Empty data is always passed as a null pointer with size 0, since data() of an empty vector may
// or may not be null. String data given here should be empty or end in NUL: otherwise the registry
// looks at the byte after the data, which lies outside the vector.
ErrorCode SetValue(Registry& registry, KeyHandle key, const std::string& name, std::uint32_t type,
                   const Bytes& data) {
    return registry.SetValueEx(key, name, type, data.empty() ? nullptr : data.data(),
                               static_cast<std::uint32_t>(data.size()));
}

// The type and data of a value, read with a buffer of the size the registry reports.
struct ValueRead {
    ErrorCode error = kErrorSuccess;
    std::uint32_t type = 0;
    Bytes data;
};

// Asks twice: a null buffer first yields type and size, then a buffer of just that size takes the
// data. Because the buffer has no spare byte, the registry adds no NUL of its own to an
// unterminated string, and data holds exactly the stored bytes. A failure of the first call
// returns at once with empty data.
ValueRead ReadValue(Registry& registry, KeyHandle key, const std::string& name) {
    ValueRead read;
    std::uint32_t size = 0;
    read.error = registry.QueryValueEx(key, name, &read.type, nullptr, &size);
    if (read.error != kErrorSuccess) return read;
    read.data.resize(size);
    read.error = registry.QueryValueEx(key, name, &read.type, read.data.data(), &size);
    // The second call writes the size it found back, so the vector is trimmed to it.
    read.data.resize(size);
    return read;
}

}  // namespace

// Handle 0 stands for "nothing held", so an open that failed and left the slot alone closes
// nothing. out() hands over the bare slot without closing what is in it: a second successful open
// into the same object would lose the first handle, so each open that is expected to succeed gets
// a ScopedKey of its own.
ScopedKey::~ScopedKey() {
    if (key_ != 0) registry_.CloseKey(key_);
}

// GoogleTest appends this to each test's name. It must be unique within an instantiation and
// consist of letters, digits and underscores only.
std::string RegistryWorldName(const ::testing::TestParamInfo<RegistryWorldFactory>& info) {
    return info.param.name;
}

void RegistryContract::SetUp() {
    // Two double-byte characters make 4 bytes in code page 932, while UTF-8 would make 6. The byte
    // counts and backslash cases of the suite hold only in that code page. codec_ is ready here
    // because its member initialiser has already run.
    ASSERT_EQ(Ansi(L"日本").size(), 4u) << "the tests need code page 932";
    // reg() goes through world_, so the world has to exist before any helper is used. Building it
    // here gives each test its own.
    world_ = GetParam().make();
    unique_ = UniqueName();
    scratch_ = std::string(kContractRoot) + "\\" + unique_;
    ScopedKey key(reg());
    std::uint32_t disposition = 0;
    // One call makes the missing parents too, so neither Software nor the shared contract key has
    // to exist beforehand.
    ASSERT_EQ(reg().CreateKeyEx(kUser, scratch_, "", kRegOptionNonVolatile, kKeyAllAccess,
                                key.out(), disposition),
              kErrorSuccess);
    // An existing key would mean that the name is not unique, and the test would then see, and
    // finally delete, someone else's entries.
    ASSERT_EQ(disposition, kRegCreatedNewKey);
}

void RegistryContract::TearDown() {
    // Comes first because DeleteTree opens with full access, which a locked key refuses; the tree
    // would then be left behind.
    world_->RestoreAccess();
    DeleteTree(reg(), kUser, scratch_);
    // Catches long-named keys directly below the root that a test left when a failed assertion
    // ended it early. The names are listed in full before the first deletion, so the indexes
    // cannot shift underneath.
    KeyHandle top = 0;
    if (reg().OpenKeyEx(kUser, "", kKeyAllAccess, top) == kErrorSuccess) {
        for (const std::string& name : SubkeyNames(top)) {
            // rfind with position 0 looks at the start only, which makes this a prefix test.
            // TopLevelName(0) is the unpadded prefix with this test's unique part, so keys of
            // other runs do not match.
            if (name.rfind(TopLevelName(0), 0) == 0) DeleteTree(reg(), kUser, name);
        }
        reg().CloseKey(top);
    }
    ScopedKey key(reg());
    // DeleteTree reports nothing, so this is where a failed clean-up becomes a test failure.
    EXPECT_EQ(reg().OpenKeyEx(kUser, scratch_, kKeyRead, key.out()), kErrorFileNotFound);
    KeyHandle parent = 0;
    if (reg().OpenKeyEx(kUser, kContractRoot, kKeyAllAccess, parent) == kErrorSuccess) {
        reg().DeleteKey(parent, "");  // fails while another run still has its scratch key
        reg().CloseKey(parent);
    }
}

// Pads with 'k' up to prefixLength and never cuts: if the unique name has 26 characters, the start
// is 14 + 26 = 40 long and TopLevelName(255) adds 215. A length below 40 would return the bare 40,
// which is how TopLevelName(0) yields the prefix that TearDown searches for.
std::string RegistryContract::TopLevelName(std::size_t prefixLength) const {
    std::string name = "TolvexContract" + unique_;
    name.resize(std::max(name.size(), prefixLength), 'k');
    return name;
}

// The empty path means the scratch key itself and gets no trailing backslash, so its length stays
// exact for the path limit test.
std::string RegistryContract::Sub(const std::string& relative) const {
    return relative.empty() ? scratch_ : scratch_ + "\\" + relative;
}

ErrorCode RegistryContract::Create(const std::string& relative, ScopedKey& key,
                                   std::uint32_t options, std::uint32_t* disposition) {
    std::uint32_t created = 0;
    const ErrorCode error =
        reg().CreateKeyEx(kUser, Sub(relative), "", options, kKeyAllAccess, key.out(), created);
    // Copied after failures too, and then it is 0 unless the registry wrote something, so the
    // error has to be checked first.
    if (disposition != nullptr) *disposition = created;
    return error;
}

// Asks for full access unless told otherwise, so on a locked key the default call is refused and
// kKeyRead has to be passed.
ErrorCode RegistryContract::Open(const std::string& relative, ScopedKey& key,
                                 std::uint32_t access) {
    return reg().OpenKeyEx(kUser, Sub(relative), access, key.out());
}

void RegistryContract::MakeKey(const std::string& relative) {
    ScopedKey key(reg());
    // A fatal assertion leaves only this helper, not the test that called it. The failure is
    // recorded and the test goes on without the key.
    ASSERT_EQ(Create(relative, key), kErrorSuccess) << relative;
}

// Steps the index from 0 until a call fails, then insists that the failure was the end of the
// list. Any other error, such as a deleted key or a missing right, fails the test instead of
// passing for a short list. A name's place in the result is also its enumeration index.
std::vector<std::string> RegistryContract::SubkeyNames(KeyHandle key) {
    std::vector<std::string> names;
    char name[1024];
    std::uint32_t index = 0;
    ErrorCode error;
    while ((error = reg().EnumKey(key, index++, name, sizeof name)) == kErrorSuccess) {
        names.emplace_back(name);
    }
    EXPECT_EQ(error, kErrorNoMoreItems);
    return names;
}

std::vector<std::string> RegistryContract::ValueNames(KeyHandle key) {
    std::vector<std::string> names;
    // The longest value name, 16383 double-byte characters, needs 2 * 16383 + 1 = 32767 bytes with
    // its NUL, so it just fits.
    std::vector<char> name(32768);
    std::uint32_t index = 0;
    ErrorCode error;
    for (;;) {
        // The length is both input and output: a successful call replaces the capacity with the
        // name's length. Without the reset each turn, a four-letter name would leave room for only
        // four bytes in the next call.
        auto length = static_cast<std::uint32_t>(name.size());
        error = reg().EnumValue(key, index++, name.data(), length, nullptr, nullptr);
        if (error != kErrorSuccess) break;
        names.emplace_back(name.data(), length);
    }
    EXPECT_EQ(error, kErrorNoMoreItems);
    return names;
}

// Keys and paths.

TEST_P(RegistryContract, RootsOpenAndUnknownRootsAreInvalidHandles) {
    for (RootKey root : {kHkeyClassesRoot, kHkeyCurrentUser, kHkeyLocalMachine, kHkeyUsers,
                         kHkeyCurrentConfig, kHkeyDynData}) {
        ScopedKey key(reg());
        EXPECT_EQ(reg().OpenKeyEx(root, "", kKeyRead, key.out()), kErrorSuccess) << root;
    }
    ScopedKey key(reg());
    // The root is judged before the path: an unknown one gives the same error with an empty path
    // as with a real one.
    EXPECT_EQ(reg().OpenKeyEx(0x80000009u, "", kKeyRead, key.out()), kErrorInvalidHandle);
    EXPECT_EQ(reg().OpenKeyEx(0x80000009u, "Software", kKeyRead, key.out()), kErrorInvalidHandle);
}

TEST_P(RegistryContract, PathsSplitAtBackslashCharactersOnly) {
    ScopedKey key(reg());
    // A leading backslash is a bad path name (161), for opening and creating alike.
    const std::string backslash = "\\";
    EXPECT_EQ(reg().OpenKeyEx(kUser, backslash + scratch_, kKeyRead, key.out()), kErrorBadPathname);
    std::uint32_t disposition = 0;
    // The backslash leads the whole path here, so the call must fail although the rest would be a
    // valid place for a new key.
    EXPECT_EQ(reg().CreateKeyEx(kUser, backslash + Sub("x"), "", 0, kKeyAllAccess, key.out(),
                                disposition),
              kErrorBadPathname);
    EXPECT_EQ(reg().OpenKeyEx(kUser, "\\", kKeyRead, key.out()), kErrorBadPathname);

    // Doubled and trailing backslashes separate names like a single one.
    MakeKey(R"(a\\b\)");
    // The key was made with a doubled and a trailing backslash and is reached here with single
    // ones, then below with doubled ones. All three spellings have to lead to the same two names.
    ScopedKey opened(reg());
    EXPECT_EQ(Open("a\\b", opened), kErrorSuccess);
    ScopedKey again(reg());
    EXPECT_EQ(Open("a\\\\b\\\\", again), kErrorSuccess);

    // ソ and 表 end in the byte 0x5C in code page 932 and still are one name.
    const std::string name = Ansi(L"ソ表");
    // These two checks make sure the name really carries the dangerous byte: index 1 is the second
    // half of the first character. A split by bytes would cut the name after index 0 and again at
    // index 3.
    ASSERT_EQ(name.size(), 4u);
    ASSERT_EQ(name[1], '\\');
    // Only the backslash added here is a separator, so two keys must result, one inside the other.
    MakeKey(name + "\\" + Ansi(L"子"));
    ScopedKey scratch(reg());
    ASSERT_EQ(Open("", scratch), kErrorSuccess);
    // Exactly one key besides "a" proves that the double-byte name was not split. The order holds
    // under either sorting rule, since the letter comes before the Japanese characters in both.
    EXPECT_EQ(SubkeyNames(scratch.get()), (std::vector<std::string>{"a", name}));
    ScopedKey child(reg());
    EXPECT_EQ(Open(name + "\\" + Ansi(L"子"), child), kErrorSuccess);
}

TEST_P(RegistryContract, NamesAreCaseInsensitiveAndCasePreserving) {
    struct Case {
        std::wstring created;
        std::wstring openedAs;
    };
    const Case cases[] = {
        {L"MixedCase", L"mIXEDcASE"},
        {L"Ａｂｃ", L"ａＢＣ"},  // full-width Latin
        {L"Αβγ", L"αΒΓ"},        // Greek
        {L"Жёлтый", L"жЁЛТЫЙ"},  // Cyrillic
    };
    std::vector<std::string> created;
    for (const Case& c : cases) {
        MakeKey(Ansi(c.created));
        created.push_back(Ansi(c.created));
        ScopedKey key(reg());
        EXPECT_EQ(Open(Ansi(c.openedAs), key), kErrorSuccess);
        std::uint32_t disposition = 0;
        ScopedKey again(reg());
        // Creating under the other spelling has to find the first key. A registry that compared
        // exactly would report a new key here and list twice as many below.
        EXPECT_EQ(Create(Ansi(c.openedAs), again, 0, &disposition), kErrorSuccess);
        EXPECT_EQ(disposition, kRegOpenedExistingKey);
    }
    ScopedKey scratch(reg());
    ASSERT_EQ(Open("", scratch), kErrorSuccess);
    std::vector<std::string> listed = SubkeyNames(scratch.get());
    // Both lists are sorted since only the spelling matters here: each key must appear once, as
    // first written. Enumeration order has a test of its own.
    std::sort(listed.begin(), listed.end());
    std::sort(created.begin(), created.end());
    EXPECT_EQ(listed, created);

    // Values: found under any case; setting under another case keeps the first name.
    ASSERT_EQ(SetValue(reg(), scratch.get(), "Value", kRegDword, {1, 0, 0, 0}), kErrorSuccess);
    ASSERT_EQ(SetValue(reg(), scratch.get(), "VALUE", kRegDword, {2, 0, 0, 0}), kErrorSuccess);
    // A third spelling finds the value and reads the second data, while the list below still shows
    // the first name. Data is replaced, the name is not.
    const ValueRead read = ReadValue(reg(), scratch.get(), "vAlUe");
    EXPECT_EQ(read.error, kErrorSuccess);
    EXPECT_EQ(read.data, (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(ValueNames(scratch.get()), (std::vector<std::string>{"Value"}));
}

TEST_P(RegistryContract, SubkeysEnumerateInCaseInsensitiveOrder) {
    // Created out of order on purpose, so that a registry listing keys in order of creation fails.
    const std::vector<std::wstring> scrambled = {L"b",  L"日本", L"A", L"Ａ", L"_x",
                                                 L"a1", L"ア",   L"Z", L"0",  L"あ"};
    for (const std::wstring& name : scrambled) MakeKey(Ansi(name));
    // The order is that of upper-cased UTF-16 units, not of code page bytes. In code page 932 the
    // full-width A is 0x82 0x60 and would come before the hiragana at 0x82 0xA0; as U+FF21 it
    // comes last. "A" precedes "a1" because it is a prefix of it once case is ignored.
    std::vector<std::wstring> expected = {L"0",  L"A",  L"a1", L"b",    L"Z",
                                          L"_x", L"あ", L"ア", L"日本", L"Ａ"};
    if (behaviour().keysSortedByLowerCase) {
        // Only "_x" moves: 0x5F lies above "Z" (0x5A) but below "a" (0x61), so comparing in lower
        // case puts it ahead of all the letters.
        expected = {L"0", L"_x", L"A", L"a1", L"b", L"Z", L"あ", L"ア", L"日本", L"Ａ"};
    }
    std::vector<std::string> expectedAnsi;
    expectedAnsi.reserve(expected.size());
    for (const std::wstring& name : expected) expectedAnsi.push_back(Ansi(name));

    ScopedKey scratch(reg());
    ASSERT_EQ(Open("", scratch), kErrorSuccess);
    EXPECT_EQ(SubkeyNames(scratch.get()), expectedAnsi);
}

// A key name of 255 characters fits below a root only: the A-calls take subkey paths of
// at most 260 characters.
TEST_P(RegistryContract, EnumKeyNeedsRoomForTheNameAndItsNul) {
    const std::string ascii255 = TopLevelName(255);
    // Has 255 characters like the ASCII name but more bytes. With a prefix of 40 it is 40 + 2 *
    // 215 = 470 bytes, which shows that the name limit counts characters while the buffer size
    // counts bytes.
    std::string japanese255 = TopLevelName(0);
    const std::size_t asciiPart = japanese255.size();
    for (std::size_t i = asciiPart; i < 255; ++i) japanese255 += Ansi(L"鍵");
    ASSERT_EQ(japanese255.size(), asciiPart + 2 * (255 - asciiPart));  // 510 bytes if all were
    for (const std::string& name : {ascii255, japanese255}) {
        SCOPED_TRACE(name.size());
        ScopedKey created(reg());
        std::uint32_t disposition = 0;
        ASSERT_EQ(reg().CreateKeyEx(kUser, name, "", 0, kKeyAllAccess, created.out(), disposition),
                  kErrorSuccess);
        ScopedKey root(reg());
        ASSERT_EQ(reg().OpenKeyEx(kUser, "", kKeyRead, root.out()), kErrorSuccess);
        const std::vector<std::string> names = SubkeyNames(root.get());
        // The root holds other keys as well, so the index has to be looked up. The calls below use
        // it on the assumption that no key sorting ahead of this one comes or goes meanwhile.
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end());
        const auto index = static_cast<std::uint32_t>(at - names.begin());
        // Filled with X so that a refused call can be seen to leave the start of the buffer alone.
        // For the 255-byte name, 256 bytes are needed: 255 must fail and 256 must succeed.
        std::vector<char> buffer(name.size() + 2, 'X');
        const auto fits = static_cast<std::uint32_t>(name.size() + 1);
        EXPECT_EQ(reg().EnumKey(root.get(), index, buffer.data(), fits - 1), kErrorMoreData);
        EXPECT_EQ(buffer[0], 'X');
        EXPECT_EQ(reg().EnumKey(root.get(), index, buffer.data(), 0), kErrorMoreData);
        ASSERT_EQ(reg().EnumKey(root.get(), index, buffer.data(), fits), kErrorSuccess);
        EXPECT_EQ(std::string(buffer.data()), name);
        EXPECT_EQ(reg().DeleteKey(created.get(), ""), kErrorSuccess);
    }
    ScopedKey scratch(reg());
    ASSERT_EQ(Open("", scratch), kErrorSuccess);
    char name[4];
    EXPECT_EQ(reg().EnumKey(scratch.get(), 0, name, sizeof name), kErrorNoMoreItems);

    // Windows documents 255 characters per key name; Wine takes one more. Beyond that
    // both refuse the name.
    ScopedKey refused(reg());
    std::uint32_t disposition = 0;
    // 257 characters are still within the 260 allowed for a path, so it is the length of the
    // single name that is refused, with an invalid parameter and not with "more data".
    EXPECT_EQ(reg().CreateKeyEx(kUser, TopLevelName(257), "", 0, kKeyAllAccess, refused.out(),
                                disposition),
              kErrorInvalidParameter);
    EXPECT_EQ(reg().OpenKeyEx(kUser, TopLevelName(257), kKeyRead, refused.out()),
              kErrorInvalidParameter);
}

TEST_P(RegistryContract, SubkeyPathsStopAt260Characters) {
    const std::string prefix = scratch_ + "\\";
    // The limit covers the whole path below the root, scratch part included. With a prefix of 55
    // characters the name gets 205, making exactly 260; one more "p" makes 261.
    const std::string fits = std::string(260 - prefix.size(), 'p');
    const std::string tooLong = fits + "p";
    MakeKey(fits);
    ScopedKey key(reg());
    EXPECT_EQ(Open(fits, key), kErrorSuccess);
    EXPECT_EQ(Open(tooLong, key), kErrorMoreData);
    EXPECT_EQ(Create(tooLong, key), kErrorMoreData);
    // Each name is short enough by itself, yet together with the prefix they pass 260. The sum
    // counts, not the parts.
    EXPECT_EQ(Create(fits.substr(0, 200) + "\\" + std::string(60, 'q'), key), kErrorMoreData);
    ScopedKey scratch(reg());
    ASSERT_EQ(Open("", scratch), kErrorSuccess);
    // The path is measured from the handle it is relative to, so the scratch key's own path is not
    // counted and it takes 261 characters here to exceed the limit.
    EXPECT_EQ(reg().DeleteKey(scratch.get(), std::string(261, 'p')), kErrorMoreData);
    EXPECT_EQ(SubkeyNames(scratch.get()), std::vector<std::string>{fits});
}

TEST_P(RegistryContract, CreateKeyMakesEveryMissingKeyAndReportsTheDisposition) {
    std::uint32_t disposition = 0;
    ScopedKey deep(reg());
    // One call makes four keys. The disposition speaks of the last one only, as the sibling case
    // below shows: "x" is new although "a" and "b" were there.
    ASSERT_EQ(Create("a\\b\\c\\d", deep, 0, &disposition), kErrorSuccess);
    EXPECT_EQ(disposition, kRegCreatedNewKey);
    for (const char* path : {"a", "a\\b", "a\\b\\c"}) {
        ScopedKey key(reg());
        EXPECT_EQ(Open(path, key), kErrorSuccess) << path;
    }
    ScopedKey again(reg());
    EXPECT_EQ(Create("a\\b\\c\\d", again, 0, &disposition), kErrorSuccess);
    EXPECT_EQ(disposition, kRegOpenedExistingKey);
    ScopedKey middle(reg());
    EXPECT_EQ(Create("a\\b", middle, 0, &disposition), kErrorSuccess);
    EXPECT_EQ(disposition, kRegOpenedExistingKey);
    ScopedKey sibling(reg());
    EXPECT_EQ(Create("a\\b\\x", sibling, 0, &disposition), kErrorSuccess);
    EXPECT_EQ(disposition, kRegCreatedNewKey);
    ScopedKey missing(reg());
    EXPECT_EQ(Open("a\\nothing\\here", missing), kErrorFileNotFound);
}

TEST_P(RegistryContract, OnlyKeysWithoutSubkeysCanBeDeleted) {
    MakeKey("parent\\child");
    ScopedKey parent(reg());
    ASSERT_EQ(Open("parent", parent), kErrorSuccess);
    // Deletion is refused both through the key's own handle with an empty name and by name from
    // the parent, so neither way can orphan a child.
    EXPECT_EQ(reg().DeleteKey(parent.get(), ""), kErrorAccessDenied);
    ScopedKey scratch(reg());
    ASSERT_EQ(Open("", scratch), kErrorSuccess);
    EXPECT_EQ(reg().DeleteKey(scratch.get(), "parent"), kErrorAccessDenied);
    EXPECT_EQ(reg().DeleteKey(scratch.get(), "missing"), kErrorFileNotFound);
    EXPECT_EQ(reg().DeleteKey(scratch.get(), "missing\\deeper"), kErrorFileNotFound);

    EXPECT_EQ(reg().DeleteKey(scratch.get(), "parent\\child"), kErrorSuccess);
    // The handle opened while the child still existed serves for the deletion afterwards; it need
    // not be reopened.
    EXPECT_EQ(reg().DeleteKey(parent.get(), ""), kErrorSuccess);
    EXPECT_EQ(SubkeyNames(scratch.get()), std::vector<std::string>{});

    ScopedKey root(reg());
    ASSERT_EQ(reg().OpenKeyEx(kUser, "", kKeyAllAccess, root.out()), kErrorSuccess);
    EXPECT_EQ(reg().DeleteKey(root.get(), ""), kErrorAccessDenied);
}

TEST_P(RegistryContract, HandlesOfADeletedKeyReportKeyDeleted) {
    MakeKey("gone");
    ScopedKey key(reg());
    // A second handle, not used for the deletion, shows that the deleted state belongs to the key
    // and not to the handle that deleted it.
    ScopedKey other(reg());
    ASSERT_EQ(Open("gone", key), kErrorSuccess);
    ASSERT_EQ(Open("gone", other), kErrorSuccess);
    ASSERT_EQ(reg().DeleteKey(key.get(), ""), kErrorSuccess);

    // Each call must report the deletion itself. "File not found" or "no more items" would let a
    // caller take the vanished key for an empty one.
    for (KeyHandle handle : {key.get(), other.get()}) {
        char name[16];
        std::uint32_t length = sizeof name;
        std::uint32_t size = 0;
        const std::uint8_t byte = 1;
        EXPECT_EQ(reg().EnumKey(handle, 0, name, sizeof name), kErrorKeyDeleted);
        EXPECT_EQ(reg().EnumValue(handle, 0, name, length, nullptr, nullptr), kErrorKeyDeleted);
        EXPECT_EQ(reg().QueryValueEx(handle, "", nullptr, nullptr, &size), kErrorKeyDeleted);
        EXPECT_EQ(reg().SetValueEx(handle, "v", kRegBinary, &byte, 1), kErrorKeyDeleted);
        EXPECT_EQ(reg().DeleteValue(handle, "v"), kErrorKeyDeleted);
        EXPECT_EQ(reg().DeleteKey(handle, ""), kErrorKeyDeleted);
        EXPECT_EQ(reg().DeleteKey(handle, "sub"), kErrorKeyDeleted);
    }
    // The handle of a deleted key is still a handle and has to be closed once; only the second
    // close finds it invalid.
    EXPECT_EQ(reg().CloseKey(key.get()), kErrorSuccess);
    EXPECT_EQ(reg().CloseKey(key.get()), kErrorInvalidHandle);
    // The destructor would otherwise close the same number again, which by then could belong to
    // another handle.
    key.Release();
}

// A key that is no link, opened as itself, is the key; deleting it through its handle
// follows the rules of deleting it by name.
TEST_P(RegistryContract, KeysOpenedAsThemselvesAreDeletedThroughTheirHandle) {
    MakeKey("own\\child");
    ScopedKey missing(reg());
    // A missing last name and a missing parent give the same error, so callers cannot tell from it
    // how much of the path exists.
    EXPECT_EQ(reg().OpenKeyAsItself(kUser, Sub("absent"), kKeyRead, missing.out()),
              kErrorFileNotFound);
    EXPECT_EQ(reg().OpenKeyAsItself(kUser, Sub("absent\\deeper"), kKeyRead, missing.out()),
              kErrorFileNotFound);
    ScopedKey parent(reg());
    ASSERT_EQ(reg().OpenKeyAsItself(kUser, Sub("own"), kKeyAllAccess, parent.out()), kErrorSuccess);
    EXPECT_EQ(SubkeyNames(parent.get()), std::vector<std::string>{"child"});
    EXPECT_EQ(reg().DeleteOpenedKey(parent.get()), kErrorAccessDenied) << "it has a subkey";

    ScopedKey reader(reg());
    // Stays open through the deletion below: first it shows that a read-only handle cannot delete
    // its key, then that it notices when another handle does.
    ASSERT_EQ(reg().OpenKeyAsItself(kUser, Sub("own\\child"), kKeyRead, reader.out()),
              kErrorSuccess);
    EXPECT_EQ(reg().DeleteOpenedKey(reader.get()), kErrorAccessDenied) << "no delete right";
    ScopedKey child(reg());
    ASSERT_EQ(reg().OpenKeyAsItself(kUser, Sub("own\\child"), kKeyAllAccess, child.out()),
              kErrorSuccess);
    EXPECT_EQ(reg().DeleteOpenedKey(child.get()), kErrorSuccess);
    char name[16];
    EXPECT_EQ(reg().EnumKey(reader.get(), 0, name, sizeof name), kErrorKeyDeleted);
    EXPECT_EQ(reg().DeleteOpenedKey(parent.get()), kErrorSuccess);
    ScopedKey scratch(reg());
    ASSERT_EQ(Open("", scratch), kErrorSuccess);
    EXPECT_EQ(SubkeyNames(scratch.get()), std::vector<std::string>{});
}

// REG_OPTION_OPEN_LINK beside the volatile option: an ordinary key is created or opened
// as without it.
TEST_P(RegistryContract, CreatingAsItselfMakesOrOpensAnOrdinaryKey) {
    std::uint32_t disposition = 0;
    ScopedKey made(reg());
    ASSERT_EQ(Create("fresh\\key", made, kRegOptionNonVolatile | kRegOptionOpenLink, &disposition),
              kErrorSuccess);
    EXPECT_EQ(disposition, kRegCreatedNewKey);
    const std::uint8_t byte = 7;
    // Written through the first handle and listed through the second, the value proves that both
    // calls reached the same key and that opening it again did not empty it.
    ASSERT_EQ(reg().SetValueEx(made.get(), "v", kRegBinary, &byte, 1), kErrorSuccess);
    ScopedKey again(reg());
    ASSERT_EQ(Create("fresh\\key", again, kRegOptionNonVolatile | kRegOptionOpenLink, &disposition),
              kErrorSuccess);
    EXPECT_EQ(disposition, kRegOpenedExistingKey);
    EXPECT_EQ(ValueNames(again.get()), std::vector<std::string>{"v"});
}

// The calls that work one level below an opened key: names go whole in UTF-16, a name
// that a code page would spell with a backslash stays one name, a root's handle is a
// parent, and a deleted parent has no children to open or make.
TEST_P(RegistryContract, ChildrenAreOpenedMadeAndListedByTheirUtf16Names) {
    ScopedKey scratch(reg());
    ASSERT_EQ(Open("", scratch), kErrorSuccess);
    // Neither name can be trusted to a code page, so the UTF-16 calls are used throughout. Their
    // order here is also their sorted order, U+00B7 before U+D55C, which lets the list below be
    // compared directly.
    const std::wstring names[] = {L"\u00B7\u00A5b", L"\uD55C\uAD6D"};
    for (const std::wstring& name : names) {
        ScopedKey made(reg());
        std::uint32_t disposition = 0;
        ASSERT_EQ(reg().CreateChildAsItself(scratch.get(), name, kRegOptionNonVolatile,
                                            kKeyAllAccess, made.out(), disposition),
                  kErrorSuccess);
        EXPECT_EQ(disposition, kRegCreatedNewKey);
        ScopedKey again(reg());
        ASSERT_EQ(reg().CreateChildAsItself(scratch.get(), name, kRegOptionNonVolatile,
                                            kKeyAllAccess, again.out(), disposition),
                  kErrorSuccess);
        EXPECT_EQ(disposition, kRegOpenedExistingKey);
        ScopedKey opened(reg());
        EXPECT_EQ(reg().OpenChildAsItself(scratch.get(), name, kKeyRead, opened.out()),
                  kErrorSuccess);
    }
    std::vector<std::wstring> listed;
    std::wstring name;
    std::uint32_t index = 0;
    // The loop ends on any error, so the same index is asked once more to make sure that the end
    // was the reason. The index is then 2, the number of names.
    for (; reg().EnumKeyName(scratch.get(), index, name) == kErrorSuccess; ++index) {
        listed.push_back(name);
    }
    EXPECT_EQ(reg().EnumKeyName(scratch.get(), index, name), kErrorNoMoreItems);
    EXPECT_EQ(listed, std::vector<std::wstring>(std::begin(names), std::end(names)));
    ScopedKey absent(reg());
    EXPECT_EQ(reg().OpenChildAsItself(scratch.get(), L"absent", kKeyRead, absent.out()),
              kErrorFileNotFound);
    ScopedKey software(reg());
    // SetUp has already made the scratch key below Software, so this child is sure to exist.
    EXPECT_EQ(reg().OpenChildAsItself(RootHandle(kUser), L"Software", kKeyRead, software.out()),
              kErrorSuccess);

    constexpr std::uint32_t kQueryValueOnly = 0x0001;
    ScopedKey querier(reg());
    ASSERT_EQ(Open("", querier, kQueryValueOnly), kErrorSuccess);
    // Listing subkeys needs a right of its own; the right to query values does not include it.
    EXPECT_EQ(reg().EnumKeyName(querier.get(), 0, name), kErrorAccessDenied);

    ScopedKey gone(reg());
    ASSERT_EQ(reg().OpenChildAsItself(scratch.get(), names[1], kKeyAllAccess, gone.out()),
              kErrorSuccess);
    ASSERT_EQ(reg().DeleteOpenedKey(gone.get()), kErrorSuccess);
    ScopedKey under(reg());
    std::uint32_t disposition = 0;
    // Only failure is required here, since the contract does not fix which error this call gives.
    // Listing through the same handle must name the deletion.
    EXPECT_NE(reg().CreateChildAsItself(gone.get(), L"new", kRegOptionNonVolatile, kKeyAllAccess,
                                        under.out(), disposition),
              kErrorSuccess);
    EXPECT_EQ(reg().EnumKeyName(gone.get(), 0, name), kErrorKeyDeleted);
    // The scratch key's removal goes by ANSI names, which cannot reach these.
    ScopedKey other(reg());
    ASSERT_EQ(reg().OpenChildAsItself(scratch.get(), names[0], kKeyAllAccess, other.out()),
              kErrorSuccess);
    EXPECT_EQ(reg().DeleteOpenedKey(other.get()), kErrorSuccess);
}

// A name is a counted string: one with a NUL in it, or of 256 characters, is made,
// listed, opened and deleted whole, as its own key beside the key named by its part
// before the NUL.
TEST_P(RegistryContract, ChildNamesAreCountedStrings) {
    using namespace std::string_literals;
    ScopedKey scratch(reg());
    ASSERT_EQ(Open("", scratch), kErrorSuccess);
    const std::vector<std::wstring> names = {L"a"s,       L"a\0b"s,        L"\0x"s,
                                             L"command"s, L"command\0 2"s, std::wstring(256, L'n')};
    for (std::size_t index = 0; index < names.size(); ++index) {
        ScopedKey made(reg());
        std::uint32_t disposition = 0;
        ASSERT_EQ(reg().CreateChildAsItself(scratch.get(), names[index], kRegOptionNonVolatile,
                                            kKeyAllAccess, made.out(), disposition),
                  kErrorSuccess)
            << index;
        EXPECT_EQ(disposition, kRegCreatedNewKey) << index;
        const auto mark = static_cast<std::uint8_t>(index);
        ASSERT_EQ(reg().SetValueEx(made.get(), "", kRegBinary, &mark, 1), kErrorSuccess);
    }
    std::vector<std::wstring> listed;
    std::wstring name;
    for (std::uint32_t index = 0; reg().EnumKeyName(scratch.get(), index, name) == kErrorSuccess;
         ++index) {
        listed.push_back(name);
    }
    std::vector<std::wstring> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, sorted);
    for (std::size_t index = 0; index < names.size(); ++index) {
        ScopedKey opened(reg());
        ASSERT_EQ(reg().OpenChildAsItself(scratch.get(), names[index], kKeyAllAccess, opened.out()),
                  kErrorSuccess)
            << index;
        EXPECT_EQ(ReadValue(reg(), opened.get(), "").data, Bytes{static_cast<std::uint8_t>(index)})
            << index;
    }
    // A root's handle is no key of its own: below it a NUL would cut the name.
    ScopedKey belowRoot(reg());
    EXPECT_EQ(
        reg().OpenChildAsItself(RootHandle(kUser), L"Software\0x"s, kKeyRead, belowRoot.out()),
        kErrorInvalidParameter);
    ScopedKey refused(reg());
    std::uint32_t disposition = 0;
    EXPECT_EQ(
        reg().CreateChildAsItself(scratch.get(), std::wstring(257, L'n'), kRegOptionNonVolatile,
                                  kKeyAllAccess, refused.out(), disposition),
        kErrorInvalidParameter);
    for (const std::wstring& each : names) {
        ScopedKey opened(reg());
        ASSERT_EQ(reg().OpenChildAsItself(scratch.get(), each, kKeyAllAccess, opened.out()),
                  kErrorSuccess);
        EXPECT_EQ(reg().DeleteOpenedKey(opened.get()), kErrorSuccess);
    }
    EXPECT_EQ(reg().EnumKeyName(scratch.get(), 0, name), kErrorNoMoreItems);
}

TEST_P(RegistryContract, HandleRightsLimitWhatCanBeDone) {
    MakeKey("k\\sub");
    ScopedKey reader(reg());
    ASSERT_EQ(Open("k", reader, kKeyRead), kErrorSuccess);
    const std::uint8_t byte = 1;
    EXPECT_EQ(reg().SetValueEx(reader.get(), "v", kRegBinary, &byte, 1), kErrorAccessDenied);
    EXPECT_EQ(reg().DeleteValue(reader.get(), "v"), kErrorAccessDenied);
    // With an empty name the handle's own rights decide, so a reader is refused. The same handle
    // may still delete "sub" at the end of the test, where only the child's name is given.
    EXPECT_EQ(reg().DeleteKey(reader.get(), ""), kErrorAccessDenied);

    constexpr std::uint32_t kSetValueOnly = 0x0002;
    ScopedKey writer(reg());
    ASSERT_EQ(Open("k", writer, kSetValueOnly), kErrorSuccess);
    EXPECT_EQ(reg().SetValueEx(writer.get(), "v", kRegBinary, &byte, 1), kErrorSuccess);
    std::uint32_t size = 0;
    // Even asking for the size alone counts as reading and is refused to a handle that may only
    // write.
    EXPECT_EQ(reg().QueryValueEx(writer.get(), "v", nullptr, nullptr, &size), kErrorAccessDenied);
    char name[16];
    std::uint32_t length = sizeof name;
    EXPECT_EQ(reg().EnumKey(writer.get(), 0, name, sizeof name), kErrorAccessDenied);
    EXPECT_EQ(reg().EnumValue(writer.get(), 0, name, length, nullptr, nullptr), kErrorAccessDenied);

    // A subkey is deleted through a handle of its parent whatever that handle may do.
    EXPECT_EQ(reg().DeleteKey(reader.get(), "sub"), kErrorSuccess);
}

TEST_P(RegistryContract, ReadOnlyKeyOpensOnlyForReading) {
    MakeKey("locked\\inner");
    ScopedKey locked(reg());
    ASSERT_EQ(Open("locked", locked), kErrorSuccess);
    // The value and the subkey are put in place before the lock, since the key takes no
    // full-access opens after it.
    ASSERT_EQ(SetValue(reg(), locked.get(), "v", kRegDword, {7, 0, 0, 0}), kErrorSuccess);
    // Takes the path from the root, not one relative to the scratch key. The lock stays until
    // TearDown restores access.
    world_->MakeReadOnly(Sub("locked"));

    ScopedKey full(reg());
    EXPECT_EQ(Open("locked", full), kErrorAccessDenied);
    ScopedKey created(reg());
    // Creating an existing key opens it with the access asked for, and the helper asks for full
    // access, so the lock applies here too.
    EXPECT_EQ(Create("locked", created), kErrorAccessDenied);
    ScopedKey reader(reg());
    ASSERT_EQ(Open("locked", reader, kKeyRead), kErrorSuccess);
    EXPECT_EQ(ReadValue(reg(), reader.get(), "v").data, (Bytes{7, 0, 0, 0}));
    EXPECT_EQ(SubkeyNames(reader.get()), std::vector<std::string>{"inner"});
    ScopedKey scratch(reg());
    ASSERT_EQ(Open("", scratch), kErrorSuccess);
    EXPECT_EQ(reg().DeleteKey(scratch.get(), "locked"), kErrorAccessDenied);
    // The lock is the key's own: its subkey stays writable.
    ScopedKey inner(reg());
    EXPECT_EQ(Open("locked\\inner", inner), kErrorSuccess);
}

TEST_P(RegistryContract, NonVolatileKeysCannotBeCreatedUnderVolatileOnes) {
    std::uint32_t disposition = 0;
    ScopedKey key(reg());
    ASSERT_EQ(Create("vol", key, kRegOptionVolatile), kErrorSuccess);
    ScopedKey child(reg());
    EXPECT_EQ(Create("vol\\plain", child, kRegOptionNonVolatile), kErrorChildMustBeVolatile);
    // The parent "a" would have to be made under the volatile key as well, so the whole call is
    // refused. Only the volatile call below makes it, together with "b".
    EXPECT_EQ(Create("vol\\a\\b", child, kRegOptionNonVolatile), kErrorChildMustBeVolatile);
    ScopedKey volatileChild(reg());
    EXPECT_EQ(Create("vol\\a\\b", volatileChild, kRegOptionVolatile), kErrorSuccess);
    // Opening an existing volatile key asks nothing of the option.
    ScopedKey existing(reg());
    EXPECT_EQ(Create("vol\\a", existing, kRegOptionNonVolatile, &disposition), kErrorSuccess);
    EXPECT_EQ(disposition, kRegOpenedExistingKey);
    ScopedKey underPlain(reg());
    // The rule runs one way only: the scratch key is non-volatile and may hold volatile keys.
    EXPECT_EQ(Create("plain\\vol", underPlain, kRegOptionVolatile), kErrorSuccess);
}

// Values.

TEST_P(RegistryContract, ValuesKeepTheirTypeAndBytes) {
    struct Case {
        std::string name;
        std::uint32_t type;
        Bytes data;
    };
    // The cases cover inner NULs, empty data, a double-byte name and a DWORD of three bytes: the
    // registry keeps what it is given and checks no size against the type. Strings carry explicit
    // lengths so that their NULs are counted.
    const std::vector<Case> cases = {
        {"", kRegSz, ToBytes(std::string("default\0", 8))},
        {"sz", kRegSz, ToBytes(Ansi(L"日本語のテキスト") + std::string(1, '\0'))},
        {"expand", kRegExpandSz, ToBytes(std::string("%TEMP%\\x\0", 9))},
        {"multi", kRegMultiSz, ToBytes(std::string("a\0bc\0\0", 6))},
        {"binary", kRegBinary, {0x01, 0xAB, 0xFF}},
        {"emptyBinary", kRegBinary, {}},
        {"emptySz", kRegSz, {}},
        {"dword", kRegDword, {0x78, 0x56, 0x34, 0x12}},
        {"shortDword", kRegDword, {1, 2, 3}},
        {"none", kRegNone, {}},
        {Ansi(L"値"), kRegResourceList, {9, 8, 7}},
    };
    ScopedKey key(reg());
    ASSERT_EQ(Open("", key), kErrorSuccess);
    for (const Case& c : cases) {
        ASSERT_EQ(SetValue(reg(), key.get(), c.name, c.type, c.data), kErrorSuccess) << c.name;
    }
    // Reading starts only after all values are set, so a value that overwrote another would show
    // here.
    for (const Case& c : cases) {
        const ValueRead read = ReadValue(reg(), key.get(), c.name);
        EXPECT_EQ(read.error, kErrorSuccess) << c.name;
        EXPECT_EQ(read.type, c.type) << c.name;
        EXPECT_EQ(read.data, c.data) << c.name;
    }
    // Setting again replaces type and data.
    ASSERT_EQ(SetValue(reg(), key.get(), "sz", kRegBinary, {5}), kErrorSuccess);
    const ValueRead replaced = ReadValue(reg(), key.get(), "sz");
    EXPECT_EQ(replaced.type, kRegBinary);
    EXPECT_EQ(replaced.data, Bytes{5});
}

TEST_P(RegistryContract, QueryValueReportsSizesAndRefusesSmallBuffers) {
    ScopedKey key(reg());
    ASSERT_EQ(Open("", key), kErrorSuccess);
    ASSERT_EQ(SetValue(reg(), key.get(), "bin", kRegBinary, {0x01, 0xAB, 0xFF}), kErrorSuccess);

    std::uint32_t type = 0;
    std::uint32_t size = 0;
    EXPECT_EQ(reg().QueryValueEx(key.get(), "bin", &type, nullptr, &size), kErrorSuccess);
    EXPECT_EQ(type, kRegBinary);
    EXPECT_EQ(size, 3u);
    // With all outputs null the call is a plain test for existence.
    EXPECT_EQ(reg().QueryValueEx(key.get(), "bin", nullptr, nullptr, nullptr), kErrorSuccess);

    // The first three bytes are filled with a marker. With room for 2 of 3 bytes the call must
    // report size and type but copy nothing, not even the part that fits, so the first marker
    // survives.
    std::uint8_t buffer[8] = {0x5A, 0x5A, 0x5A};
    size = 2;
    type = 0;
    EXPECT_EQ(reg().QueryValueEx(key.get(), "bin", &type, buffer, &size), kErrorMoreData);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(type, kRegBinary);
    EXPECT_EQ(buffer[0], 0x5A);
    size = 3;
    EXPECT_EQ(reg().QueryValueEx(key.get(), "bin", &type, buffer, &size), kErrorSuccess);
    EXPECT_EQ(buffer[1], 0xAB);

    // A buffer without a size gives the registry no way of knowing how much it may write, so the
    // call is refused even though the value exists.
    EXPECT_EQ(reg().QueryValueEx(key.get(), "bin", &type, buffer, nullptr), kErrorInvalidParameter);
    EXPECT_EQ(reg().QueryValueEx(key.get(), "missing", &type, nullptr, &size), kErrorFileNotFound);
    // The empty name is the key's unnamed value, which does not exist until it is set.
    EXPECT_EQ(reg().QueryValueEx(key.get(), "", &type, nullptr, &size), kErrorFileNotFound);
}

TEST_P(RegistryContract, StringsWithoutNulAreStoredAsGiven) {
    ScopedKey key(reg());
    ASSERT_EQ(Open("", key), kErrorSuccess);
    // The byte after the given four is not NUL, so exactly four bytes are stored.
    const std::string text = "FullX";
    ASSERT_EQ(reg().SetValueEx(key.get(), "s", kRegSz,
                               reinterpret_cast<const std::uint8_t*>(text.data()), 4),
              kErrorSuccess);
    std::uint32_t size = 0;
    EXPECT_EQ(reg().QueryValueEx(key.get(), "s", nullptr, nullptr, &size), kErrorSuccess);
    EXPECT_EQ(size, 4u);

    // A buffer with room gets a NUL after the string, not counted in the size; a buffer of
    // exactly the size gets none.
    std::uint8_t buffer[10];
    std::memset(buffer, 'Z', sizeof buffer);
    size = sizeof buffer;
    ASSERT_EQ(reg().QueryValueEx(key.get(), "s", nullptr, buffer, &size), kErrorSuccess);
    EXPECT_EQ(size, 4u);
    // Compares five bytes, so the added NUL is checked along with the four letters, while the size
    // still says 4.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 5), std::string("Full\0", 5));
    std::memset(buffer, 'Z', sizeof buffer);
    size = 4;
    ASSERT_EQ(reg().QueryValueEx(key.get(), "s", nullptr, buffer, &size), kErrorSuccess);
    // With a size of 4 the byte behind the data must stay untouched, since the caller has not
    // offered it.
    EXPECT_EQ(buffer[4], 'Z');

    // An empty string value stays empty, and gets no NUL either.
    ASSERT_EQ(reg().SetValueEx(key.get(), "e", kRegSz, nullptr, 0), kErrorSuccess);
    std::memset(buffer, 'Z', sizeof buffer);
    size = sizeof buffer;
    ASSERT_EQ(reg().QueryValueEx(key.get(), "e", nullptr, buffer, &size), kErrorSuccess);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(buffer[0], 'Z');
}

// RegSetValueExA looks at the byte after the data of a string: when it is NUL and the
// last given byte is not, the NUL is stored too ("abc" passed with size 3 becomes four
// bytes), and a byte other than NUL there is not stored.
TEST_P(RegistryContract, StringFollowedByNulInMemory) {
    ScopedKey key(reg());
    ASSERT_EQ(Open("", key), kErrorSuccess);
    const char text[] = "abc";
    // The literal occupies four bytes, its NUL included, but 3 is passed as the size; the fourth
    // byte is the one the registry looks at.
    ASSERT_EQ(
        reg().SetValueEx(key.get(), "s", kRegSz, reinterpret_cast<const std::uint8_t*>(text), 3),
        kErrorSuccess);
    std::uint32_t size = 0;
    EXPECT_EQ(reg().QueryValueEx(key.get(), "s", nullptr, nullptr, &size), kErrorSuccess);
    EXPECT_EQ(size, 4u);
    const char unterminated[] = "abcx";
    ASSERT_EQ(reg().SetValueEx(key.get(), "u", kRegSz,
                               reinterpret_cast<const std::uint8_t*>(unterminated), 3),
              kErrorSuccess);
    EXPECT_EQ(reg().QueryValueEx(key.get(), "u", nullptr, nullptr, &size), kErrorSuccess);
    EXPECT_EQ(size, 3u);
}

TEST_P(RegistryContract, EnumValueNameBufferRules) {
    ScopedKey key(reg());
    ASSERT_EQ(Open("", key), kErrorSuccess);
    ASSERT_EQ(SetValue(reg(), key.get(), "Test", kRegSz, ToBytes(std::string("abcdef\0", 7))),
              kErrorSuccess);

    char name[16];
    // The smallest length that works for "Test": four letters and the NUL. On return the length is
    // 4, without the NUL.
    std::uint32_t length = 5;
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    ASSERT_EQ(reg().EnumValue(key.get(), 0, name, length, &type, &size), kErrorSuccess);
    EXPECT_EQ(std::string(name), "Test");
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(type, kRegSz);
    EXPECT_EQ(size, 7u);

    // Too small: the length stays, the buffer holds what fits before a NUL in its last
    // byte, and type and size are still reported.
    length = 4;
    type = 0;
    size = 0;
    std::memset(name, 'X', sizeof name);
    EXPECT_EQ(reg().EnumValue(key.get(), 0, name, length, &type, &size), kErrorMoreData);
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(std::string(name), "Tes");
    EXPECT_EQ(type, kRegSz);
    EXPECT_EQ(size, 7u);
    // With no room at all not even a NUL may be written, and the length still comes back as it
    // was.
    length = 0;
    EXPECT_EQ(reg().EnumValue(key.get(), 0, name, length, nullptr, nullptr), kErrorMoreData);
    EXPECT_EQ(length, 0u);
    // Past the last value the length is left alone as well, so it changes only when a name is
    // delivered.
    length = sizeof name;
    EXPECT_EQ(reg().EnumValue(key.get(), 1, name, length, nullptr, nullptr), kErrorNoMoreItems);
    EXPECT_EQ(length, sizeof name);

    // A double-byte character is not cut in half.
    ASSERT_EQ(reg().DeleteValue(key.get(), "Test"), kErrorSuccess);
    ASSERT_EQ(SetValue(reg(), key.get(), Ansi(L"日本語"), kRegBinary, {}), kErrorSuccess);
    // The name has 6 bytes and needs 7. Of the 6 offered, the last is kept for the NUL at index 5,
    // leaving 5 for text; the third character would need indexes 4 and 5, so only the first two
    // characters are copied whole.
    length = 6;
    EXPECT_EQ(reg().EnumValue(key.get(), 0, name, length, nullptr, nullptr), kErrorMoreData);
    EXPECT_EQ(std::string(name, 4), Ansi(L"日本"));
    EXPECT_EQ(name[5], '\0');
    length = 7;
    ASSERT_EQ(reg().EnumValue(key.get(), 0, name, length, nullptr, nullptr), kErrorSuccess);
    EXPECT_EQ(std::string(name), Ansi(L"日本語"));
    EXPECT_EQ(length, 6u);
}

TEST_P(RegistryContract, ValueNamesUpTo16383Characters) {
    ScopedKey key(reg());
    ASSERT_EQ(Open("", key), kErrorSuccess);
    // Both names have 16383 characters, but the Japanese one has 32766 bytes. Accepting both shows
    // that the limit counts characters.
    const std::string ascii(16383, 'v');
    std::string japanese;
    for (int i = 0; i < 16383; ++i) japanese += Ansi(L"値");
    for (const std::string& name : {ascii, japanese}) {
        SCOPED_TRACE(name.size());
        ASSERT_EQ(SetValue(reg(), key.get(), name, kRegDword, {1, 0, 0, 0}), kErrorSuccess);
        EXPECT_EQ(ReadValue(reg(), key.get(), name).error, kErrorSuccess);
        std::vector<char> buffer(name.size() + 1);
        // Offers exactly the name's bytes and no room for the NUL, so the call has to fail; the
        // full buffer, one byte larger, then succeeds.
        auto length = static_cast<std::uint32_t>(name.size());
        EXPECT_EQ(reg().EnumValue(key.get(), 0, buffer.data(), length, nullptr, nullptr),
                  kErrorMoreData);
        length = static_cast<std::uint32_t>(buffer.size());
        ASSERT_EQ(reg().EnumValue(key.get(), 0, buffer.data(), length, nullptr, nullptr),
                  kErrorSuccess);
        EXPECT_EQ(length, name.size());
        // Removed so that the next name is again the only value and is found at index 0.
        ASSERT_EQ(reg().DeleteValue(key.get(), name), kErrorSuccess);
    }
    EXPECT_EQ(SetValue(reg(), key.get(), std::string(16384, 'v'), kRegDword, {1, 0, 0, 0}),
              kErrorInvalidParameter);
}

// Windows enumerates values in the order they were first set; Wine sorts them by name.
TEST_P(RegistryContract, ValueEnumerationOrder) {
    ScopedKey key(reg());
    ASSERT_EQ(Open("", key), kErrorSuccess);
    for (const char* name : {"b", "A", "c", "", "d"}) {
        ASSERT_EQ(SetValue(reg(), key.get(), name, kRegDword, {1, 0, 0, 0}), kErrorSuccess);
    }
    // Setting "b" again changes its type but not its place, while "A" is deleted and set anew and
    // so moves to the end. From b, A, c, "", d the unsorted list becomes b, c, "", d, A.
    ASSERT_EQ(SetValue(reg(), key.get(), "b", kRegSz, ToBytes(std::string("x\0", 2))),
              kErrorSuccess);
    ASSERT_EQ(reg().DeleteValue(key.get(), "A"), kErrorSuccess);
    ASSERT_EQ(SetValue(reg(), key.get(), "A", kRegDword, {2, 0, 0, 0}), kErrorSuccess);

    const std::vector<std::string> expected =
        behaviour().valuesSorted ? std::vector<std::string>{"", "A", "b", "c", "d"}
                                 : std::vector<std::string>{"b", "c", "", "d", "A"};
    EXPECT_EQ(ValueNames(key.get()), expected);
}

TEST_P(RegistryContract, DeleteValueRemovesOnlyExistingValues) {
    ScopedKey key(reg());
    ASSERT_EQ(Open("", key), kErrorSuccess);
    ASSERT_EQ(SetValue(reg(), key.get(), "v", kRegBinary, {1}), kErrorSuccess);
    ASSERT_EQ(SetValue(reg(), key.get(), "", kRegSz, {}), kErrorSuccess);
    EXPECT_EQ(reg().DeleteValue(key.get(), "V"), kErrorSuccess);
    EXPECT_EQ(reg().DeleteValue(key.get(), "v"), kErrorFileNotFound);
    // The unnamed value holds no data but still exists, so the first deletion succeeds and only
    // the second finds nothing.
    EXPECT_EQ(reg().DeleteValue(key.get(), ""), kErrorSuccess);
    EXPECT_EQ(reg().DeleteValue(key.get(), ""), kErrorFileNotFound);
    EXPECT_EQ(ValueNames(key.get()), std::vector<std::string>{});
}

// The in-memory store.

namespace {

// Joins the in-memory registry to the contract suite. It notes each path it locks, because the
// registry's lock is lifted path by path and the fixture asks only for all of them to be undone.
class MemoryWorld final : public RegistryWorld {
public:
    Registry& registry() override { return registry_; }
    // Both flags stay false, so the store is held to the Windows order for values and keys alike.
    RegistryBehaviour behaviour() const override { return {}; }
    void MakeReadOnly(const std::string& path) override {
        // The store creates a missing key when asked to lock it, so a misspelt path would not fail
        // here but leave the intended key writable.
        registry_.SetReadOnly(kHkeyCurrentUser, path);
        locked_.push_back(path);
    }
    void RestoreAccess() override {
        for (const std::string& path : locked_) {
            registry_.SetReadOnly(kHkeyCurrentUser, path, false);
        }
        locked_.clear();
    }

private:
    // Has to stand before registry_, which is built from it: members are initialised in the order
    // they are declared and destroyed in reverse.
    std::unique_ptr<AnsiCodec> codec_ = MakeSystemAnsiCodec();
    MemoryRegistry registry_{*codec_};
    std::vector<std::string> locked_;
};

}  // namespace

std::unique_ptr<RegistryWorld> MakeMemoryWorld() { return std::make_unique<MemoryWorld>(); }

// The parameter carries a function and not a finished world, so SetUp can make a new, empty store
// for each test.
INSTANTIATE_TEST_SUITE_P(Memory, RegistryContract,
                         ::testing::Values(RegistryWorldFactory{
                             "Memory", [] { return std::make_unique<MemoryWorld>(); }}),
                         RegistryWorldName);

// Tests the store without a world or scratch key. Each test has its own store, so names such as
// "A" cannot clash and nothing has to be removed afterwards.
class MemoryRegistryTest : public ::testing::Test {
protected:
    // The handle is returned open and the caller has to close it where handle counts matter. A
    // failure is recorded but does not stop the test.
    KeyHandle Create(const std::string& path, std::uint32_t options = kRegOptionNonVolatile) {
        KeyHandle key = 0;
        std::uint32_t disposition = 0;
        EXPECT_EQ(registry.CreateKeyEx(kUser, path, "", options, kKeyAllAccess, key, disposition),
                  kErrorSuccess)
            << path;
        return key;
    }
    // Opens for reading, so locked keys count as existing, and closes at once, so the handle count
    // stays as it was. Any error reads as "missing"; a fault hook that refuses opens would
    // therefore make each key seem absent.
    bool Exists(const std::string& path) {
        KeyHandle key = 0;
        if (registry.OpenKeyEx(kUser, path, kKeyRead, key) != kErrorSuccess) return false;
        registry.CloseKey(key);
        return true;
    }

    std::unique_ptr<AnsiCodec> codec = MakeSystemAnsiCodec();
    MemoryRegistry registry{*codec};
};

TEST_F(MemoryRegistryTest, FaultHookSeesEveryCallAndAFailureChangesNothing) {
    std::vector<RegistryCall> calls;
    // Success from the hook lets the call go on; any other code becomes the call's result and the
    // store stays unchanged. Calls are copied out for comparison later.
    registry.SetFaultHook([&](const RegistryCall& call) {
        calls.push_back(call);
        return call.op == RegistryOp::SetValue && call.name == "bad" ? kErrorAccessDenied
                                                                     : kErrorSuccess;
    });
    const KeyHandle key = Create("Software\\Mixed\\Key");
    const std::uint8_t byte = 1;
    EXPECT_EQ(registry.SetValueEx(key, "bad", kRegBinary, &byte, 1), kErrorAccessDenied);
    EXPECT_EQ(registry.SetValueEx(key, "good", kRegBinary, &byte, 1), kErrorSuccess);
    // The refused value must not exist, which shows that the hook is asked before the store is
    // changed.
    EXPECT_EQ(registry.QueryValueEx(key, "bad", nullptr, nullptr, nullptr), kErrorFileNotFound);
    EXPECT_EQ(registry.DeleteKey(key, "sub"), kErrorFileNotFound);
    EXPECT_EQ(registry.CloseKey(key), kErrorSuccess);
    EXPECT_EQ(registry.CloseKey(key), kErrorInvalidHandle);

    using Call = std::tuple<RegistryOp, std::string, std::string, std::uint64_t>;
    std::vector<Call> seen;
    seen.reserve(calls.size());
    for (const RegistryCall& call : calls) {
        seen.emplace_back(call.op, call.path, call.name, call.sequence);
    }
    // The log gives the full path from the root for calls made through a handle too. Creating
    // three levels is one entry, the name deleted below the key stands apart from the path, and
    // the second close has no path because its handle no longer leads to a key.
    const std::string path = R"(HKEY_CURRENT_USER\Software\Mixed\Key)";
    EXPECT_EQ(seen, (std::vector<Call>{{RegistryOp::CreateKey, path, "", 0},
                                       {RegistryOp::SetValue, path, "bad", 1},
                                       {RegistryOp::SetValue, path, "good", 2},
                                       {RegistryOp::QueryValue, path, "bad", 3},
                                       {RegistryOp::DeleteKey, path, "sub", 4},
                                       {RegistryOp::CloseKey, path, "", 5},
                                       {RegistryOp::CloseKey, "", "", 6}}));
    // Sequence numbers start at 0 and refused or failing calls are counted too, so numbers 0 to 6
    // make seven calls.
    EXPECT_EQ(registry.CallCount(), 7u);
}

TEST_F(MemoryRegistryTest, FailedCallsLeaveTheStoreAsItWas) {
    registry.SetFaultHook([](const RegistryCall& call) {
        return call.op == RegistryOp::CloseKey ? kErrorSuccess : kErrorInvalidParameter;
    });
    KeyHandle key = 0;
    std::uint32_t disposition = 0;
    EXPECT_EQ(registry.CreateKeyEx(kUser, "A", "", 0, kKeyAllAccess, key, disposition),
              kErrorInvalidParameter);
    // A refused creation must neither hand out a handle nor keep one open inside the store.
    EXPECT_EQ(key, 0u);
    EXPECT_EQ(registry.OpenHandleCount(), 0u);
    // A null hook turns fault injection off. It has to happen before Exists, whose open would
    // otherwise fail whether or not the key is there.
    registry.SetFaultHook(nullptr);
    EXPECT_FALSE(Exists("A"));

    key = Create("A");
    registry.SetFaultHook([](const RegistryCall& call) {
        return call.op == RegistryOp::DeleteKey ? kErrorAccessDenied : kErrorSuccess;
    });
    EXPECT_EQ(registry.DeleteKey(key, ""), kErrorAccessDenied);
    EXPECT_TRUE(Exists("A"));
    registry.SetFaultHook(nullptr);
    registry.CloseKey(key);
}

TEST_F(MemoryRegistryTest, AFailingCloseStillClosesTheHandle) {
    const KeyHandle first = Create("A");
    const KeyHandle second = Create("B");
    EXPECT_EQ(registry.OpenHandleCount(), 2u);
    registry.SetFaultHook([](const RegistryCall& call) {
        return call.op == RegistryOp::CloseKey ? kErrorInvalidHandle : kErrorSuccess;
    });
    // The hook's error is returned but the handle is gone, so the count falls from 2 to 1. Closing
    // again fails without any hook, which is why a caller must not retry a failed close.
    EXPECT_EQ(registry.CloseKey(first), kErrorInvalidHandle);
    registry.SetFaultHook(nullptr);
    EXPECT_EQ(registry.OpenHandleCount(), 1u);
    EXPECT_EQ(registry.CloseKey(first), kErrorInvalidHandle);
    EXPECT_EQ(registry.CloseKey(second), kErrorSuccess);
    EXPECT_EQ(registry.OpenHandleCount(), 0u);
}

TEST_F(MemoryRegistryTest, SetReadOnlyCreatesMissingKeysAndCanBeUndone) {
    registry.SetReadOnly(kUser, "Locked\\Key");
    EXPECT_TRUE(Exists("Locked\\Key"));
    // A key made by locking it is an ordinary non-volatile one when its parent is.
    EXPECT_FALSE(registry.IsVolatile(kUser, "Locked\\Key"));
    KeyHandle key = 0;
    std::uint32_t disposition = 0;
    EXPECT_EQ(registry.OpenKeyEx(kUser, "Locked\\Key", kKeyAllAccess, key), kErrorAccessDenied);
    // As on Windows, and unlike Wine, nothing can be created under a read-only key.
    EXPECT_EQ(registry.CreateKeyEx(kUser, "Locked\\Key\\Sub", "", kRegOptionVolatile, kKeyAllAccess,
                                   key, disposition),
              kErrorAccessDenied);
    // Neither refused call may leave a handle behind.
    EXPECT_EQ(registry.OpenHandleCount(), 0u);

    registry.SetReadOnly(kUser, "Locked\\Key", false);
    registry.CloseKey(Create("Locked\\Key\\Sub"));
    EXPECT_TRUE(Exists("Locked\\Key\\Sub"));

    const KeyHandle volatileKey = Create("Vol", kRegOptionVolatile);
    registry.CloseKey(volatileKey);
    registry.SetReadOnly(kUser, "Vol\\Inner");
    // Below a volatile parent the missing key is made volatile too, in keeping with the rule that
    // non-volatile keys cannot live there.
    EXPECT_TRUE(registry.IsVolatile(kUser, "Vol\\Inner"));
}

TEST_F(MemoryRegistryTest, RestartDropsVolatileKeysOnly) {
    // Despite its name this key is non-volatile. Only the option counts, so it must survive the
    // drop.
    registry.CloseKey(Create("Plain\\Vol\\Deeper", kRegOptionNonVolatile));
    registry.CloseKey(Create("Plain\\V2\\Deep", kRegOptionVolatile));
    // Opens the existing volatile key with the default option, which does not make it permanent.
    // The handle is kept open across the drop on purpose.
    const KeyHandle open = Create("Plain\\V2\\Deep");
    EXPECT_TRUE(registry.IsVolatile(kUser, "plain\\v2"));
    EXPECT_TRUE(registry.IsVolatile(kUser, "Plain\\V2\\Deep"));
    EXPECT_FALSE(registry.IsVolatile(kUser, "Plain"));
    EXPECT_FALSE(registry.IsVolatile(kUser, "Missing"));

    registry.DropVolatileKeys();

    EXPECT_TRUE(Exists("Plain\\Vol\\Deeper"));
    // The volatile option applied to each key that the call had to make, so "V2" goes along with
    // "Deep", while "Plain" was there before and stays.
    EXPECT_FALSE(Exists("Plain\\V2"));
    std::uint32_t size = 0;
    // To an open handle a dropped key looks like a deleted one, and the handle still has to be
    // closed.
    EXPECT_EQ(registry.QueryValueEx(open, "", nullptr, nullptr, &size), kErrorKeyDeleted);
    EXPECT_EQ(registry.CloseKey(open), kErrorSuccess);
}

TEST_F(MemoryRegistryTest, KeyNamesStopAtTheDocumented255Characters) {
    // The store takes 255 and refuses 256, so it is stricter than the shared suite, which leaves
    // 256 open and tests the refusal at 257.
    registry.CloseKey(Create(std::string(255, 'k')));
    KeyHandle key = 0;
    std::uint32_t disposition = 0;
    EXPECT_EQ(
        registry.CreateKeyEx(kUser, std::string(256, 'k'), "", 0, kKeyAllAccess, key, disposition),
        kErrorInvalidParameter);
}

TEST_F(MemoryRegistryTest, EnumeratesAHundredThousandEntriesInOnePass) {
    constexpr std::uint32_t kCount = 100000;
    const KeyHandle key = Create("Big");
    std::vector<std::uint8_t> data(4);
    for (std::uint32_t i = 0; i < kCount; ++i) {
        // Names run from "100000" to "199999", all with six digits, so their sorted order equals
        // the order of creation. Subkeys, listed sorted, and values, listed as first set, can thus
        // be checked against the same expected name.
        const std::string name = std::to_string(kCount + i);
        KeyHandle child = 0;
        std::uint32_t disposition = 0;
        ASSERT_EQ(
            registry.CreateKeyEx(kUser, "Big\\" + name, "", 0, kKeyAllAccess, child, disposition),
            kErrorSuccess);
        // Closed at once, or the loop would pile up a hundred thousand open handles.
        registry.CloseKey(child);
        ASSERT_EQ(registry.SetValueEx(key, name, kRegDword, data.data(), 4), kErrorSuccess);
    }
    char name[32];
    // Keys and values are read in turns by rising index. If each call counted from the start, this
    // would add up to about five billion steps for the keys alone. Fatal assertions stop at the
    // first wrong entry and spare a flood of messages.
    for (std::uint32_t i = 0; i < kCount; ++i) {
        ASSERT_EQ(registry.EnumKey(key, i, name, sizeof name), kErrorSuccess);
        ASSERT_EQ(std::string(name), std::to_string(kCount + i));
        std::uint32_t length = sizeof name;
        ASSERT_EQ(registry.EnumValue(key, i, name, length, nullptr, nullptr), kErrorSuccess);
        ASSERT_EQ(std::string(name), std::to_string(kCount + i));
    }
    EXPECT_EQ(registry.EnumKey(key, kCount, name, sizeof name), kErrorNoMoreItems);
    registry.CloseKey(key);
}

// Checks letters that a fixed shift of 0x20 would get wrong: the division sign lies among the
// Latin small letters but has no capital, U+00FF becomes U+0178, the final sigma becomes the
// ordinary capital sigma, and accented Greek and some Cyrillic letters have other distances.
// Characters without case come back unchanged.
TEST(RegistryNameTest, FoldsTheLettersWindowsUpperCases) {
    EXPECT_EQ(FoldName(L"abz"), L"ABZ");
    EXPECT_EQ(FoldName(L"àéþÿ÷"), L"ÀÉÞŸ÷");
    EXPECT_EQ(FoldName(L"ａｚ"), L"ＡＺ");
    EXPECT_EQ(FoldName(L"αωςάέήίόύώϊ"), L"ΑΩΣΆΈΉΊΌΎΏΪ");
    EXPECT_EQ(FoldName(L"абяёџ"), L"АБЯЁЏ");
    EXPECT_EQ(FoldName(L"0_[あア日"), L"0_[あア日");
}

}  // namespace tolvex
