// The stand-in profile reader against the real GetPrivateProfileStringA (Wine's under
// Wine) on a generated corpus of settings files: every read must give the same buffer,
// up to and including its NUL, and the same count, or be one of the known differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ansi_codec.h"
#include "platform/file_system.h"
#include "platform/portable/portable_profile.h"
#include "platform/win32/win32_profile.h"
#include "tests/support/profile_corpus.h"
#include "tests/support/temp_folder.h"

namespace tolvex {
namespace {

using testing::ProfileCorpusFile;
using testing::ProfileQuery;

constexpr std::uint64_t kSeed = testing::kProfileCorpusSeed;
constexpr std::size_t kFiles = testing::kProfileCorpusFiles;

// What a read leaves: the buffer up to and including the first NUL, and the count.
struct Outcome {
    std::string text;
    std::uint32_t count = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome ReadWith(Profile& profile, const ProfileQuery& q, const std::string& path) {
    std::string buffer(std::max<std::size_t>(q.size, 256) + 16, ' ');
    const std::uint32_t count =
        profile.ReadString(q.section, q.key, q.defaultValue, buffer.data(), q.size, path);
    const std::size_t nul = buffer.find('\0');
    return {buffer.substr(0, nul == std::string::npos ? buffer.size() : nul + 1), count};
}

std::string Escaped(const std::string& bytes) {
    std::ostringstream out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out << c;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out << "\\x" << kHex[byte >> 4] << kHex[byte & 15];
        }
    }
    return out.str();
}

std::string Shortened(const std::string& bytes) {
    const std::string text = Escaped(bytes);
    return text.size() <= 400 ? text : text.substr(0, 200) + "..." + text.substr(text.size() - 200);
}

std::string Describe(const ProfileCorpusFile& file, const ProfileQuery& q, const Outcome& wine,
                     const Outcome& ours) {
    std::ostringstream out;
    out << file.name << " [" << Shortened(q.section) << "] " << Shortened(q.key) << " default \""
        << Shortened(q.defaultValue) << "\" size " << q.size << "\n  wine " << wine.count << " \""
        << Shortened(wine.text) << "\"\n  ours " << ours.count << " \"" << Shortened(ours.text)
        << "\"\n  file \"" << Shortened(file.bytes.value_or("<missing>")) << "\"";
    return out.str();
}

// One read of both readers, for the known differences to judge.
struct Comparison {
    const ProfileCorpusFile& file;
    const ProfileQuery& query;
    const Outcome& wine;
    const Outcome& ours;
    const AnsiCodec& codec;
};

std::string WithoutNul(const Outcome& outcome) {
    return outcome.text.substr(0, outcome.text.find('\0'));
}

bool Gives(const Outcome& outcome, const std::string& text) {
    return WithoutNul(outcome) == text && outcome.count == text.size();
}

// The bytes through the code page and back, as Wine reads them: each sequence that forms
// no character comes back as U+30FB, 0x81 0x45.
std::string ThroughTheCodePage(const AnsiCodec& codec, const std::string& bytes) {
    return codec.ToAnsi(codec.FromAnsi(bytes));
}

bool WineReplacesBadBytes(const Comparison& c) {
    const std::string ours = WithoutNul(c.ours);
    const std::string converted = ThroughTheCodePage(c.codec, ours);
    return converted != ours && Gives(c.wine, converted);
}

bool WineDropsTheLastQuotedCharacter(const Comparison& c) {
    std::wstring ours = c.codec.FromAnsi(WithoutNul(c.ours));
    if (ours.size() + 1 != c.query.size || c.ours.count != WithoutNul(c.ours).size()) return false;
    ours.pop_back();
    return Gives(c.wine, c.codec.ToAnsi(ours));
}

bool WineReadsTheOddUtf16Byte(const Comparison& c) {
    if (!c.file.bytes || !c.file.bytes->starts_with("\xFF\xFE") || c.file.bytes->size() % 2 == 0) {
        return false;
    }
    const std::string ours = WithoutNul(c.ours);
    const std::string wine = WithoutNul(c.wine);
    return c.ours.count == ours.size() && c.wine.count == wine.size() && wine.starts_with(ours) &&
           c.codec.FromAnsi(wine.substr(ours.size())).size() == 1;
}

bool WineGivesALookAlike(const Comparison& c) {
    const std::wstring ours = c.codec.FromAnsi(WithoutNul(c.ours));
    const std::wstring wine = c.codec.FromAnsi(WithoutNul(c.wine));
    if (ours == wine || ours.size() != wine.size()) return false;
    if (c.ours.count != WithoutNul(c.ours).size() || c.wine.count != WithoutNul(c.wine).size()) {
        return false;
    }
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (ours[i] != wine[i] && ours[i] != L'?') return false;
    }
    return true;
}

// Where Wine and the stand-in differ on purpose: when X, Wine gives Y and we give Z,
// because ...
struct KnownDifference {
    const char* name;
    bool (*explains)(const Comparison&);
};

const KnownDifference kKnownDifferences[] = {
    // When the text read holds bytes that form no code page 932 character (a lone lead
    // byte, a lead byte before a byte that is no trail, an unassigned pair), Wine gives
    // 0x81 0x45 for each such sequence and we give the bytes, because we keep a file's
    // bytes as they are rather than guess the platform's replacement.
    {"bad code page bytes", WineReplacesBadBytes},
    // When a quoted value or default has exactly size - 1 characters between its quotes,
    // Wine drops the last of them and we give them all, because Wine counts the closing
    // quote against the buffer; Windows gives the text whole.
    {"quoted text filling the buffer", WineDropsTheLastQuotedCharacter},
    // When a UTF-16 file has an odd number of bytes, Wine gives one more character at its
    // end and we drop the incomplete unit, because Wine takes the unit's high byte from
    // behind the file's data in memory: that character differs from run to run.
    {"odd byte of a UTF-16 file", WineReadsTheOddUtf16Byte},
    // When a UTF-8 or UTF-16 file holds a character that code page 932 cannot hold, Wine
    // gives a look-alike where it has one (U+00E9 as 'e') and we give '?', because our
    // conversions to the code page never use best fit.
    {"character outside the code page", WineGivesALookAlike},
};

const KnownDifference* Explain(const Comparison& c) {
    for (const KnownDifference& known : kKnownDifferences) {
        if (known.explains(c)) return &known;
    }
    return nullptr;
}

TEST(ProfileDifferential, TheCorpusIsTheSameOnEveryRun) {
    const auto first = testing::MakeProfileCorpus(kSeed, kFiles);
    const auto second = testing::MakeProfileCorpus(kSeed, kFiles);
    ASSERT_EQ(first.size(), kFiles);
    for (std::size_t i = 0; i < kFiles; ++i) {
        EXPECT_EQ(first[i].bytes, second[i].bytes) << first[i].name;
        EXPECT_TRUE(first[i].queries == second[i].queries) << first[i].name;
    }
}

TEST(ProfileDifferential, PortableReadsTheCorpusAsWineDoes) {
    const testing::TempFolder folder;
    const auto codec = MakeSystemAnsiCodec();
    const auto files = MakeSystemFileSystem(*codec);
    PortableProfile portable(*files, *codec);
    Win32Profile wine;
    const std::string root = codec->ToAnsi(folder.ModulePath()) + "\\";
    std::size_t queries = 0;
    std::size_t unexplained = 0;
    std::map<std::string, std::size_t> explained;
    std::size_t pairs = 0;
    std::size_t found = 0;  // pairs whose reads with "A" and "B" agree: the key is there
    Outcome withA;
    for (const ProfileCorpusFile& file : testing::MakeProfileCorpus(kSeed, kFiles)) {
        if (file.bytes) folder.WriteFile(codec->FromAnsi(file.name), *file.bytes);
        for (const ProfileQuery& q : file.queries) {
            ++queries;
            const Outcome expected = ReadWith(wine, q, root + file.name);
            const Outcome actual = ReadWith(portable, q, root + file.name);
            if (q.defaultValue == "A") withA = expected;
            if (q.defaultValue == "B") found += expected == withA;
            pairs += q.defaultValue == "B";
            if (expected == actual) continue;
            if (const KnownDifference* known = Explain({file, q, expected, actual, *codec})) {
                ++explained[known->name];
            } else if (++unexplained <= 20) {
                ADD_FAILURE() << Describe(file, q, expected, actual);
            }
        }
    }
    std::cout << "files " << kFiles << ", queries " << queries << ", keys found by " << found
              << " of " << pairs << " pairs\n";
    EXPECT_GT(found * 4, pairs) << "the corpus should find its keys often";
    for (const KnownDifference& known : kKnownDifferences) {
        std::cout << "known difference, " << known.name << ": " << explained[known.name] << "\n";
        EXPECT_GT(explained[known.name], 0u) << "no longer seen, remove it: " << known.name;
    }
    EXPECT_EQ(unexplained, 0u);
}

}  // namespace
}  // namespace tolvex
