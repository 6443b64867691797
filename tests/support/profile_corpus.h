// A deterministic corpus of settings files for comparing profile readers, each file with
// the reads to make of it. The same seed gives the same files and reads on every run and
// every system: odd letter case and blanks, quotes, comment-like lines, lines without
// '=', duplicates, values around the 127-byte cut with double-byte characters across it,
// every line end, byte-order marks, binary junk, very long lines and missing files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvex::testing {

// One GetPrivateProfileStringA call; every text is code page 932 bytes.
struct ProfileQuery {
    std::string section;
    std::string key;
    std::string defaultValue;
    std::uint32_t size = 128;

    bool operator==(const ProfileQuery&) const = default;
};

struct ProfileCorpusFile {
    std::string name;                  // of the file in the corpus folder
    std::optional<std::string> bytes;  // no value: the file is missing
    std::vector<ProfileQuery> queries;
};

std::vector<ProfileCorpusFile> MakeProfileCorpus(std::uint64_t seed, std::size_t fileCount);

// The corpus that the readers are held to the platform's on.
inline constexpr std::uint64_t kProfileCorpusSeed = 0x7E57C0DE;
inline constexpr std::size_t kProfileCorpusFiles = 520;

}  // namespace tolvex::testing
