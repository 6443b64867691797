// The stand-in profile reader against the real GetPrivateProfileStringA (Wine's under
// Wine) on a generated corpus of settings files: every read must give the same buffer,
// up to and including its NUL, and the same count, or be one of the known differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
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

constexpr std::uint64_t kSeed = 0x7E57C0DE;
constexpr std::size_t kFiles = 520;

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

TEST(ProfileDifferential, TheCorpusIsTheSameOnEveryRun) {
    const auto first = testing::MakeProfileCorpus(kSeed, kFiles);
    const auto second = testing::MakeProfileCorpus(kSeed, kFiles);
    ASSERT_EQ(first.size(), kFiles);
    for (std::size_t i = 0; i < kFiles; ++i) {
        EXPECT_EQ(first[i].bytes, second[i].bytes) << first[i].name;
        ASSERT_EQ(first[i].queries.size(), second[i].queries.size()) << first[i].name;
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
    for (const ProfileCorpusFile& file : testing::MakeProfileCorpus(kSeed, kFiles)) {
        if (file.bytes) folder.WriteFile(codec->FromAnsi(file.name), *file.bytes);
        for (const ProfileQuery& q : file.queries) {
            ++queries;
            const Outcome expected = ReadWith(wine, q, root + file.name);
            const Outcome actual = ReadWith(portable, q, root + file.name);
            if (expected == actual) continue;
            if (++unexplained <= 400) ADD_FAILURE() << Describe(file, q, expected, actual);
        }
    }
    std::cout << "files " << kFiles << ", queries " << queries << ", unexplained " << unexplained
              << "\n";
    EXPECT_EQ(unexplained, 0u);
}

}  // namespace
}  // namespace tolvex
