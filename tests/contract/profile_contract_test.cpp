// The profile contract, run here against the stand-in over the system's file system; the
// Windows build also runs it against the real profile calls.
#include "tests/contract/profile_contract.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/portable/portable_profile.h"

namespace tolvex {

// The fixture connects a system codec and file system to the Profile that the parameter makes, and
// every test works on real files in a temporary folder. Reads go into a buffer of 256 spaces, so a
// test can check the text, the place of the NUL, the count and the bytes that must stay untouched.
// Two tables drive the read and cut tests; the write tests read back through the same profile and
// look at the raw file where a read alone could mislead. Paths, names and values are code page 932
// bytes.
std::string ProfileFactoryName(const ::testing::TestParamInfo<ProfileFactory>& info) {
    return info.param.name;
}

// The factory needs codec_ and files_ already made. They are, because the class declares them
// before profile_ and members are initialized in that order.
ProfileContract::ProfileContract() : profile_(GetParam().make(*files_, *codec_)) {}

std::string ProfileContract::Path(const std::string& name) const {
    return codec_->ToAnsi(folder_.ModulePath()) + "\\" + name;
}

void ProfileContract::WriteFile(const std::string& name, const std::string& bytes) const {
    folder_.WriteFile(codec_->FromAnsi(name), bytes);
}

// Opened as binary so that CR LF pairs and marks arrive unchanged on Windows. A missing file gives
// the empty string.
std::string ProfileContract::ReadFile(const std::string& name) const {
    std::ifstream in(folder_.path() / codec_->FromAnsi(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProfileRead ProfileContract::Read(const std::string& file, const std::string& section,
                                  const std::string& key, const std::string& defaultValue,
                                  std::uint32_t size) {
    // The buffer is larger than the size the profile is told, so a write past that size shows up
    // as a changed space instead of running over the end.
    ProfileRead read{std::string(256, ' ')};
    read.count =
        profile_->ReadString(section, key, defaultValue, read.buffer.data(), size, Path(file));
    return read;
}

namespace {

// Code page 932 texts: メニュー, タイトル, パスをコピー, あ; in the cases ア and ヂ, whose
// trail bytes are the letters 'A' and 'a', and ゾ, whose trail byte is ']'.
constexpr const char* kMenu = "\x83\x81\x83\x6A\x83\x85\x81\x5B";
constexpr const char* kTitle = "\x83\x5E\x83\x43\x83\x67\x83\x8B";
constexpr const char* kCopyPath = "\x83\x70\x83\x58\x82\xF0\x83\x52\x83\x73\x81\x5B";
constexpr const char* kHiraganaA = "\x82\xA0";

// The name also serves as the file name, so it must be unique and valid in a path. The content is
// a std::string because the UTF-16 case holds NUL bytes.
struct ReadCase {
    const char* name;
    std::string content;  // of "test.ini"; no file when empty
    std::string section;
    std::string key;
    std::string defaultValue;
    std::string expected;
};

// The section name ends in the byte 0x5B, which is '[' when read alone, so this also checks that
// trail bytes are not taken for syntax.
std::string Japanese() {
    return std::string("[") + kMenu + "]\r\n" + kTitle + "=" + kCopyPath + "\r\n";
}

// One pair of equal quotes around the whole value is removed, and blanks inside it stay. A lone
// quote, a mixed pair or quotes that do not enclose everything are kept.
const std::string kQuotes =
    "[S]\r\nq1=\"quoted\"\r\nq2='single'\r\nq3=\"mixed'\r\nq4=\"\r\nq5=\"\"\r\n"
    "q6=\"  in  \"\r\nq7=a\"b\"\r\n";
const std::string kBlanks = "  [ Sec A ]  \r\n  key one   =   value one   \r\n";
// The sections S and s are the same name in different case. Only the first is searched, so "other"
// in the second is not found.
const std::string kDuplicates = "[S]\r\nk=first\r\nk=second\r\n[s]\r\nk=third\r\nother=x\r\n";
const std::string kOddLines = "k0=before\r\n[S]\r\n;c=comment\r\nbare\r\n  \r\nempty=\r\n";

// Defaults lose trailing spaces but not leading ones, and a tab ends the trimming: " d \t "
// becomes " d \t". A default of spaces alone keeps one. Quotes around a default are removed as for
// values. The UTF-16 content needs its explicit length of 18, or the string would end at its first
// NUL. In both cases with a byte-order mark the text comes back in code page 932.
const ReadCase kReadCases[] = {
    {"Plain", "[Menu1]\r\nTitle=Copy path\r\n", "Menu1", "Title", "", "Copy path"},
    {"LetterCase", "[Menu1]\r\nTitle=Copy path\r\n", "mENU1", "TITLE", "", "Copy path"},
    {"BlanksInFile", kBlanks, "Sec A", "key one", "", "value one"},
    {"BlanksOfCaller", kBlanks, "  Sec A ", " key one  ", "", "value one"},
    {"DoubleQuotes", kQuotes, "S", "q1", "", "quoted"},
    {"SingleQuotes", kQuotes, "S", "q2", "", "single"},
    {"UnmatchedQuotes", kQuotes, "S", "q3", "", "\"mixed'"},
    {"LoneQuote", kQuotes, "S", "q4", "", "\""},
    {"EmptyQuotes", kQuotes, "S", "q5", "d", ""},
    {"BlanksInsideQuotes", kQuotes, "S", "q6", "", "  in  "},
    {"QuotesNotAround", kQuotes, "S", "q7", "", "a\"b\""},
    {"MissingKey", "[S]\r\nk=v\r\n", "S", "x", "dflt  ", "dflt"},
    {"MissingSection", "[S]\r\nk=v\r\n", "T", "k", " d \t ", " d \t"},
    {"MissingFile", "", "S", "k", "dflt", "dflt"},
    {"DefaultOfSpaces", "[S]\r\nk=v\r\n", "S", "x", "   ", " "},
    {"QuotedDefault", "[S]\r\nk=v\r\n", "S", "x", "\"q\"  ", "q"},
    {"QuotedDefaultNoFile", "", "S", "x", "'q'", "q"},
    {"EmptyValue", kOddLines, "S", "empty", "d", ""},
    {"KeyWithoutEquals", kOddLines, "S", "bare", "d", "d"},
    {"SemicolonLineIsAKey", kOddLines, "S", ";c", "d", "comment"},
    {"KeysBeforeFirstSection", kOddLines, "", "k0", "d", "before"},
    {"FirstDuplicateKey", kDuplicates, "S", "k", "", "first"},
    {"OnlyFirstDuplicateSection", kDuplicates, "S", "other", "d", "d"},
    {"LoneCrLineEnds", "[A]\rk=cr\r[B]\rk=b\r", "A", "k", "", "cr"},
    {"LfLineEnds", "[A]\nk=lf\n[B]\nk=b\n", "A", "k", "", "lf"},
    {"NoFinalLineEnd", "[C]\r\n\r\nk=last", "C", "k", "", "last"},
    {"Utf8Mark", "\xEF\xBB\xBF[U]\r\nk=\xE3\x81\x82x\r\n", "U", "k", "", "\x82\xA0x"},
    {"Utf16Mark", std::string("\xFF\xFE[\0U\0]\0\n\0k\0=\0\x42\x30y\0", 18), "U", "k", "",
     "\x82\xA0y"},
    {"Japanese", Japanese(), kMenu, kTitle, "", kCopyPath},
    {"TrailByteNotFolded", "[\x83\x41]\r\nk=v\r\n", "\x83\x61", "k", "d", "d"},
    {"TrailByteIsNoBracket", "[S]\r\n[\x83\x5D\r\nk=w\r\n", "S", "k", "d", "w"},
    {"FullWidthNotFolded", "[\x82\x60]\r\nk=v\r\n", "\x82\x81", "k", "d", "d"},
    {"JapaneseDefault", "", "S", "k", kHiraganaA, kHiraganaA},
};

TEST_P(ProfileContract, ReadsValuesAsWindowsDoes) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".ini";
        // With no content the file is never made, and since each case has its own file name, no
        // earlier case can have left one.
        if (!c.content.empty()) WriteFile(file, c.content);
        const ProfileRead read = Read(file, c.section, c.key, c.defaultValue);
        EXPECT_EQ(read.Text(), c.expected);
        EXPECT_EQ(read.count, c.expected.size());
        // Everything after the NUL must still be spaces. For "Copy path", nine characters, that is
        // 246 of them from index 10.
        EXPECT_EQ(read.buffer.substr(c.expected.size() + 1),
                  std::string(255 - c.expected.size(), ' '));
    }
}

// A value cut at the buffer: the bytes copied, and where the NUL goes.
struct CutCase {
    const char* name;
    std::string value;
    std::string copied;
    // This is also the count the read must return, so it can exceed the bytes copied: in
    // DoubleByteAcross 126 bytes are copied, index 126 keeps its space, and both the NUL's index
    // and the count are 127.
    std::size_t nulAt;
};

std::string Repeat(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// A size of 128 leaves 127 bytes for text. Characters of two bytes alone fill 126 of them, 63
// characters, and the odd byte is left as it was.
const CutCase kCutCases[] = {
    {"Ascii", Repeat("x", 200), Repeat("x", 127), 127},
    {"AsciiExact", Repeat("x", 127), Repeat("x", 127), 127},
    {"DoubleByteFits", Repeat("x", 125) + kHiraganaA + "z", Repeat("x", 125) + kHiraganaA, 127},
    // The character that would be cut is left out; the byte it would take keeps what the
    // buffer held.
    {"DoubleByteAcross", Repeat("x", 126) + kHiraganaA + "z", Repeat("x", 126), 127},
    {"DoubleBytesOnly", Repeat(kHiraganaA, 100), Repeat(kHiraganaA, 63), 127},
};

TEST_P(ProfileContract, CutsLongValuesAtTheBuffer) {
    for (const CutCase& c : kCutCases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".ini";
        WriteFile(file, "[S]\r\nk=" + c.value + "\r\n");
        std::string expected(256, ' ');
        expected.replace(0, c.copied.size(), c.copied);
        expected[c.nulAt] = '\0';
        // The second turn asks for a key that is not there and passes the long value as the
        // default, which must be cut in the same way.
        for (const std::string key : {"k", "missing"}) {
            const std::string defaultValue = key == "k" ? "" : c.value;
            const ProfileRead read = Read(file, "S", key, defaultValue);
            EXPECT_EQ(read.buffer, expected) << key;
            EXPECT_EQ(read.count, c.nulAt) << key;
        }
    }
}

// A size of 1 has room for the NUL alone, so the count is 0 and the other 255 bytes stay spaces.
TEST_P(ProfileContract, TinyBuffersHoldOnlyTheNul) {
    WriteFile("test.ini", "[S]\r\nk=abc\r\n");
    const ProfileRead read = Read("test.ini", "S", "k", "", 1);
    EXPECT_EQ(read.count, 0u);
    EXPECT_EQ(read.buffer, std::string(1, '\0') + std::string(255, ' '));
}

TEST_P(ProfileContract, WriteCreatesFileAndSection) {
    ASSERT_TRUE(profile_->WriteString("Menu1", "Title", "Copy path", Path("new.ini")));
    EXPECT_EQ(Read("new.ini", "Menu1", "Title").Text(), "Copy path");
    EXPECT_EQ(Read("new.ini", "Menu1", "Other", "d").Text(), "d");
}

TEST_P(ProfileContract, WriteReplacesValueAndKeepsTheRest) {
    WriteFile("test.ini", "; head\r\n[S]\r\n  k = old \r\nz=1\r\n\r\n[T]\r\nx=y\r\n");
    // The section and key differ in case from the file, and the value has blanks around it. The
    // write must find the existing entry and the value must read back trimmed.
    ASSERT_TRUE(profile_->WriteString("s", "K", "  new  ", Path("test.ini")));
    EXPECT_EQ(Read("test.ini", "S", "k").Text(), "new");
    EXPECT_EQ(Read("test.ini", "S", "z").Text(), "1");
    EXPECT_EQ(Read("test.ini", "T", "x").Text(), "y");
    const std::string content = ReadFile("test.ini");
    // Three equals signs and two brackets mean that no second entry or section was added. A
    // duplicate placed in front of the old entry would pass the reads above.
    EXPECT_EQ(std::count(content.begin(), content.end(), '='), 3) << content;
    EXPECT_EQ(std::count(content.begin(), content.end(), '['), 2) << content;
}

TEST_P(ProfileContract, WriteAddsKeysToTheirSections) {
    // The last line has no line end, so a key added to T must not run into "x=y". The line "bare"
    // has no equals sign and reads as missing until it is written.
    WriteFile("test.ini", "[S]\r\nk=v\r\nbare\r\n\r\n[T]\r\nx=y");
    ASSERT_TRUE(profile_->WriteString("S", "added", "a", Path("test.ini")));
    ASSERT_TRUE(profile_->WriteString("S", "bare", "b", Path("test.ini")));
    ASSERT_TRUE(profile_->WriteString("T", "more", "m", Path("test.ini")));
    ASSERT_TRUE(profile_->WriteString("New", "key", "n", Path("test.ini")));
    // The last row checks that the key added to S did not land in T. The default "-" differs from
    // every written value, so a missing key cannot pass for a found one.
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } reads[] = {{"S", "k", "v"},    {"S", "added", "a"}, {"S", "bare", "b"}, {"T", "x", "y"},
                 {"T", "more", "m"}, {"New", "key", "n"}, {"T", "added", "-"}};
    for (const auto& r : reads) {
        EXPECT_EQ(Read("test.ini", r.section, r.key, "-").Text(), r.expected)
            << r.section << "/" << r.key;
    }
}

TEST_P(ProfileContract, WritesJapaneseInCodePage932) {
    ASSERT_TRUE(profile_->WriteString(kMenu, kTitle, kCopyPath, Path("test.ini")));
    EXPECT_EQ(Read("test.ini", kMenu, kTitle).Text(), kCopyPath);
    // The read alone would pass with any encoding that converts back, so the raw bytes are
    // searched as well.
    EXPECT_NE(ReadFile("test.ini").find(kCopyPath), std::string::npos);
}

TEST_P(ProfileContract, WriteKeepsAUnicodeFileUnicode) {
    // The length of 22 is given because the UTF-16 text holds NULs. The write must keep the mark,
    // and both the old and the new Japanese value must still be readable.
    WriteFile("test.ini", std::string("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\x42\x30\r\0\n\0", 22));
    ASSERT_TRUE(profile_->WriteString("S", "j", kCopyPath, Path("test.ini")));
    EXPECT_EQ(ReadFile("test.ini").substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(Read("test.ini", "S", "k").Text(), kHiraganaA);
    EXPECT_EQ(Read("test.ini", "S", "j").Text(), kCopyPath);
}

TEST_P(ProfileContract, WritesAHiddenFile) {
    WriteFile("test.ini", "[S]\r\nk=old\r\n");
    const std::string path = Path("test.ini");
    ASSERT_TRUE(files_->WriteAttributes(path, kFileAttributeArchive | kFileAttributeHidden));
    EXPECT_TRUE(profile_->WriteString("S", "k", "new", path));
    EXPECT_EQ(Read("test.ini", "S", "k").Text(), "new");
    // The write must neither clear the hidden attribute nor lose the archive one.
    EXPECT_EQ(files_->ReadAttributes(path), kFileAttributeArchive | kFileAttributeHidden);
}

TEST_P(ProfileContract, MissingFolderFailsWritesAndDefaultsReads) {
    EXPECT_FALSE(profile_->WriteString("S", "k", "v", Path("none\\test.ini")));
    // A failed write must not create the folder on the way.
    EXPECT_FALSE(files_->PathExists(Path("none")));
    EXPECT_EQ(Read("none\\test.ini", "S", "k", "d").Text(), "d");
}

// Without a codec the stand-in reads only the ASCII characters of a file with a
// byte-order mark, and refuses to write such a file rather than damage it.
TEST(PortableProfileWithoutCodec, ReadsAsciiOfUnicodeFilesAndLeavesThemAlone) {
    const testing::TempFolder folder;
    const auto codec = MakeSystemAnsiCodec();
    const auto files = MakeSystemFileSystem(*codec);
    // The codec goes to the file system and the paths, but not to the profile, which is the
    // condition under test.
    PortableProfile profile(*files);
    const std::string content = "\xEF\xBB\xBF[U]\r\nk=\xE3\x81\x82x\r\n";
    folder.WriteFile(L"u.ini", content);
    const std::string path = codec->ToAnsi(folder.ModulePath() + L"\\u.ini");
    char buffer[16];
    // The three UTF-8 bytes of the Japanese character become a single question mark, so the count
    // is 2.
    EXPECT_EQ(profile.ReadString("U", "k", "", buffer, sizeof buffer, path), 2u);
    EXPECT_STREQ(buffer, "?x");
    EXPECT_FALSE(profile.WriteString("U", "k", "v", path));
    std::string after;
    ASSERT_EQ(files->ReadAll(path, after), kErrorSuccess);
    EXPECT_EQ(after, content);
    const std::string ansiPath = codec->ToAnsi(folder.ModulePath() + L"\\a.ini");
    // A new file has no byte-order mark, so writing works without a codec and the two bytes of the
    // character come back unchanged.
    ASSERT_TRUE(profile.WriteString("A", "k", kHiraganaA, ansiPath));
    EXPECT_EQ(profile.ReadString("A", "k", "", buffer, sizeof buffer, ansiPath), 2u);
    EXPECT_STREQ(buffer, kHiraganaA);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Portable, ProfileContract,
                         ::testing::Values(ProfileFactory{
                             "Portable",
                             [](FileSystem& files, const AnsiCodec& codec) {
                                 // The codec is passed here because the cases with Japanese text
                                 // in files with a byte-order mark need it; without one they would
                                 // read question marks.
                                 return std::make_unique<PortableProfile>(files, codec);
                             }}),
                         ProfileFactoryName);

}  // namespace tolvex
