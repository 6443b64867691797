#include "tests/support/profile_corpus.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace tolvex::testing {
namespace {

using std::string_view_literals::operator""sv;

// splitmix64: the same numbers on every system, which the standard distributions are not.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    bool Percent(std::size_t p) { return Below(100) < p; }
    template <typename T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

private:
    std::uint64_t state_;
};

// A code page 932 character with its UTF-8 and UTF-16LE bytes, for the files with a
// byte-order mark. The bytes are written out, not worked out: an encoder here could share
// a fault with the encoder of the reader that the corpus checks.
struct Glyph {
    std::string_view ansi;
    std::string_view utf8;
    std::string_view utf16;
};

// あ and 表; ア, ヂ and ； whose trail bytes are 'A', 'a' and 'G'; ゾ, ー and 表 whose
// trail bytes are ']', '[' and '\'; the full-width Ａ and ａ; the half-width ｱ.
// NOLINTBEGIN(modernize-raw-string-literal): bytes, written alike whether printable or not.
constexpr Glyph kGlyphs[] = {
    {"\x82\xA0", "\xE3\x81\x82", "\x42\x30"}, {"\x95\x5C", "\xE8\xA1\xA8", "\x68\x88"},
    {"\x83\x41", "\xE3\x82\xA2", "\xA2\x30"}, {"\x83\x61", "\xE3\x83\x82", "\xC2\x30"},
    {"\x81\x47", "\xEF\xBC\x9B", "\x1B\xFF"}, {"\x83\x5D", "\xE3\x82\xBE", "\xBE\x30"},
    {"\x81\x5B", "\xE3\x83\xBC", "\xFC\x30"}, {"\x82\x60", "\xEF\xBC\xA1", "\x21\xFF"},
    {"\x82\x81", "\xEF\xBD\x81", "\x41\xFF"}, {"\xB1", "\xEF\xBD\xB1", "\x71\xFF"},
};
// NOLINTEND(modernize-raw-string-literal)

constexpr std::string_view kCommonNames[] = {"Menu1", "Menu2", "Menu5",   "Title", "Setup", "S",
                                             "k",     "Sec A", "key one", "Path",  "x"};
constexpr std::string_view kOddNames[] = {";semi", "#hash", "\"dq\"", "'sq'",   "a]b", "[br",
                                          "a;b",   "q\"in", "a=b",    "x y  z", ".",   "Menu1]"};
constexpr std::string_view kBlanks[] = {"", "", "", " ", "  ", "\t", " \t ", "\x1A", "\v", "\f "};
constexpr std::string_view kQuoted[] = {
    "\"quoted\"", "'single'", "\"mixed'", "\"",      "'",         "\"\"",   "''",
    "\"  in  \"", "a\"b\"",   R"("a"b")", "'it''s'", "\"x\" ; c", "\"lead", "trail\"",
    "\" \"",      "\"'\"",    "'\"'",     R"("""")", R"("a" "b")"};
constexpr std::string_view kDefaults[] = {std::string_view("\0", 1),
                                          std::string_view("d\0e", 3),
                                          "",
                                          "d",
                                          "dflt  ",
                                          "   ",
                                          " \t ",
                                          "\"q\"",
                                          "'q'  ",
                                          "\"open",
                                          "  lead",
                                          "\x82\xA0"};
constexpr std::uint32_t kOtherSizes[] = {0, 1, 2, 3, 8, 64, 126, 127, 129, 255, 256, 1024, 16384};
constexpr std::string_view kLineEnds[] = {"\r\n", "\n", "\r", "\r\r\n", "\n\r", "\r\n\r\n"};

// Concatenation by appending: GCC 12 warns wrongly about "literal" + std::string&&.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

bool IsLead(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::string Letters(Rng& rng, std::size_t count) {
    static constexpr std::string_view kAlphabet = "abcdefghijkXYZ0129_.- ";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += kAlphabet[rng.Below(kAlphabet.size())];
    return text;
}

std::string Glyphs(Rng& rng, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += rng.Pick(kGlyphs).ansi;
    return text;
}

std::string Blanks(Rng& rng) { return std::string(rng.Pick(kBlanks)); }

std::string Recase(Rng& rng, std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsLead(text[i])) {
            ++i;
        } else if ((text[i] | 0x20) >= 'a' && (text[i] | 0x20) <= 'z' && rng.Percent(50)) {
            text[i] = static_cast<char>(text[i] ^ 0x20);
        }
    }
    return text;
}

std::string Name(Rng& rng) {
    switch (rng.Below(6)) {
        case 0:
        case 1:
            return std::string(rng.Pick(kCommonNames));
        case 2:
            return Letters(rng, 1 + rng.Below(8));
        case 3:
            return Glyphs(rng, 1 + rng.Below(3)) + (rng.Percent(50) ? Letters(rng, 2) : "");
        case 4:
            return Letters(rng, 1) + Glyphs(rng, 1) + Letters(rng, 1);
        default:
            return std::string(rng.Pick(kOddNames));
    }
}

// Lengths around the 127 bytes that a buffer of 128 holds, with double-byte characters
// where the cut falls, and quoted texts that fill the buffer exactly.
std::string NearCut(Rng& rng) {
    const std::size_t length = 118 + rng.Below(20);
    switch (rng.Below(4)) {
        case 0:
            return Letters(rng, length);
        case 1: {
            const std::size_t at = 124 + rng.Below(5);
            return Letters(rng, at) + Glyphs(rng, 1 + rng.Below(2)) + Letters(rng, rng.Below(4));
        }
        case 2:
            return Letters(rng, rng.Below(2)) + Glyphs(rng, length / 2);
        default:
            return Joined({"\"", Letters(rng, 124 + rng.Below(6)), "\""});
    }
}

std::string Long(Rng& rng) {
    std::string text;
    while (text.size() < 10000) {
        text += rng.Percent(80) ? Letters(rng, 1 + rng.Below(30)) : Glyphs(rng, 1 + rng.Below(4));
    }
    return text + Letters(rng, rng.Below(3000));
}

// NUL bytes, bytes 0x80 to 0xFF, and lead bytes alone or before a blank or line end.
std::string Junk(Rng& rng) {
    std::string text;
    for (std::size_t i = 1 + rng.Below(12); i > 0; --i) {
        switch (rng.Below(6)) {
            case 0:
                text += '\0';
                break;
            case 1:
                text += static_cast<char>(0x80 + rng.Below(0x80));
                break;
            case 2:
                text += static_cast<char>(0x81 + rng.Below(0x1F)) + Blanks(rng);
                break;
            case 3:
                text += Glyphs(rng, 1);
                break;
            default:
                text += Letters(rng, 1 + rng.Below(3));
        }
    }
    if (rng.Percent(30)) text += static_cast<char>(0xE0 + rng.Below(0x1D));
    return text;
}

std::string Value(Rng& rng, bool ansi) {
    const std::size_t kind = rng.Below(20);
    if (kind < 3) return "";
    if (kind < 7) return Letters(rng, 1 + rng.Below(12));
    if (kind < 11) return std::string(rng.Pick(kQuoted));
    if (kind < 15) return NearCut(rng);
    if (kind < 16) return Letters(rng, 3) + " ; " + Letters(rng, 3) + " # c";
    if (kind < 18) return Glyphs(rng, 1 + rng.Below(6));
    if (kind < 19) return Long(rng);
    return ansi ? Junk(rng) : Glyphs(rng, 1) + Letters(rng, 2);
}

// A file in the making: its lines without line ends, and the names it uses.
struct Draft {
    std::vector<std::string> lines;
    std::vector<std::string> sections;
    std::vector<std::string> keys;
    std::vector<std::pair<std::string, std::string>> written;  // section and key of "k=v"
    std::string section;                                       // of the lines being added
    bool ansi = true;

    void AddEntry(Rng& rng, const std::string& key, const std::string& value) {
        lines.push_back(Blanks(rng) + key + Blanks(rng) + "=" + Blanks(rng) + value + Blanks(rng));
        written.emplace_back(section, key);
    }
};

std::string HeaderLine(Rng& rng, const std::string& name) {
    const std::string inner = Blanks(rng) + name + Blanks(rng);
    switch (rng.Below(8)) {
        case 0:
            return "[" + inner;
        case 1:
            return "[" + inner + "] behind";
        case 2:
            return "[" + inner + "]]";
        default:
            return Blanks(rng) + "[" + inner + "]" + Blanks(rng);
    }
}

void AddLine(Rng& rng, Draft& draft) {
    const std::string key = Recase(rng, rng.Pick(draft.keys));
    const std::size_t kind = rng.Below(100);
    if (kind < 60) {
        draft.AddEntry(rng, key, Value(rng, draft.ansi));
    } else if (kind < 68) {
        draft.lines.push_back(Blanks(rng) + key + Blanks(rng));
    } else if (kind < 78) {
        const std::string marked = (rng.Percent(50) ? ";" : "#") + key;
        draft.keys.push_back(marked);
        draft.AddEntry(rng, marked, Value(rng, draft.ansi));
    } else if (kind < 85) {
        draft.lines.push_back(Blanks(rng));
    } else if (kind < 88) {
        draft.AddEntry(rng, "", Value(rng, draft.ansi));
    } else if (kind < 92) {
        const std::string name = rng.Percent(70) ? key : Long(rng);
        if (name != key) draft.keys.push_back(name);
        draft.AddEntry(rng, name, Long(rng));
    } else {
        draft.lines.push_back(draft.ansi ? Junk(rng) : Glyphs(rng, 2) + " " + key);
    }
}

Draft MakeDraft(Rng& rng, bool ansi) {
    Draft draft;
    draft.ansi = ansi;
    for (std::size_t i = 2 + rng.Below(4); i > 0; --i) draft.sections.push_back(Name(rng));
    for (std::size_t i = 3 + rng.Below(5); i > 0; --i) draft.keys.push_back(Name(rng));
    if (rng.Percent(25)) AddLine(rng, draft);
    for (std::size_t block = 1 + rng.Below(5); block > 0; --block) {
        draft.section = rng.Pick(draft.sections);
        draft.lines.push_back(HeaderLine(rng, Recase(rng, draft.section)));
        for (std::size_t i = 1 + rng.Below(8); i > 0; --i) AddLine(rng, draft);
    }
    return draft;
}

std::string JoinLines(Rng& rng, const std::vector<std::string>& lines) {
    const std::size_t style = rng.Below(6);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || rng.Percent(85)) {
            text += style < 2   ? kLineEnds[0]
                    : style < 5 ? kLineEnds[style - 2]
                                : rng.Pick(kLineEnds);
        }
    }
    return text;
}

// A text made of ASCII and kGlyphs only, in UTF-8 or UTF-16LE.
std::string Recoded(std::string_view text, bool utf8) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const Glyph* found = nullptr;
        for (const Glyph& glyph : kGlyphs) {
            if (text.substr(pos, glyph.ansi.size()) == glyph.ansi) found = &glyph;
        }
        if (found != nullptr) {
            out += utf8 ? found->utf8 : found->utf16;
            pos += found->ansi.size();
        } else {
            out += text[pos++];
            if (!utf8) out += '\0';
        }
    }
    return out;
}

// A section of characters code page 932 cannot hold (é and U+1F600, four bytes in UTF-8
// and a surrogate pair in UTF-16) and of malformed sequences, behind the converted text
// of a file with a byte-order mark.
constexpr std::string_view kForeignUtf8 = "u=\xC3\xA9x\xF0\x9F\x98\x80y\r\n";
constexpr std::string_view kForeignUtf16 = "u\0=\0\xE9\0x\0\x3D\xD8\x00\xDEy\0\r\0\n\0"sv;

std::string EncodeUnicode(Rng& rng, std::string_view text, bool utf8, Draft& draft) {
    draft.sections.emplace_back("Foreign");
    draft.keys.insert(draft.keys.end(), {"u", "bad"});
    draft.written.insert(draft.written.end(), {{"Foreign", "u"}, {"Foreign", "bad"}});
    std::string out = utf8 ? "\xEF\xBB\xBF" : "\xFF\xFE";
    out += Recoded(Joined({text, "\r\n[Foreign]\r\n"}), utf8);
    out += utf8 ? kForeignUtf8 : kForeignUtf16;
    if (utf8) return out + "bad=\xC3x\xFF\xE3\x81z\r\n";
    out += std::string("b\0a\0d\0=\0\x00\xD8x\0", 12);
    return rng.Percent(30) ? out + "z" : out;
}

std::string Vary(Rng& rng, const std::string& name) {
    const std::size_t kind = rng.Below(10);
    if (kind < 4) return name;
    if (kind < 7) return Recase(rng, name);
    if (kind < 9) return Blanks(rng) + Recase(rng, name) + Blanks(rng);
    return Joined({name, std::string_view("\0tail", 5)});
}

std::pair<std::string, std::string> Vary(Rng& rng,
                                         const std::pair<std::string, std::string>& names) {
    return {Vary(rng, names.first), Vary(rng, names.second)};
}

std::string Default(Rng& rng) {
    const std::size_t kind = rng.Below(20);
    if (kind < 3) return NearCut(rng);
    if (kind < 4) return Long(rng);
    return std::string(rng.Pick(kDefaults));
}

// Mostly the sections and keys of the file's key=value lines, else any of its names; each
// name read as it stands, in other cases, with blanks and with a NUL behind it, with
// absent names among them; every pair twice with the defaults "A" and "B" and once with another
// default.
std::vector<ProfileQuery> Queries(Rng& rng, const Draft& draft) {
    std::vector<std::string> sections = draft.sections;
    sections.insert(sections.end(), {"", "Absent"});
    std::vector<std::string> keys = draft.keys;
    keys.insert(keys.end(), {"", "absent"});
    std::vector<ProfileQuery> queries;
    for (int i = 0; i < 12; ++i) {
        const bool written = !draft.written.empty() && rng.Percent(60);
        const auto [section, key] =
            written ? Vary(rng, rng.Pick(draft.written))
                    : std::pair(Vary(rng, rng.Pick(sections)), Vary(rng, rng.Pick(keys)));
        const std::uint32_t size = rng.Percent(70) ? 128 : rng.Pick(kOtherSizes);
        for (const std::string& defaultValue : {std::string("A"), std::string("B"), Default(rng)}) {
            queries.push_back({section, key, defaultValue, size});
        }
    }
    return queries;
}

ProfileCorpusFile MakeFile(std::uint64_t seed, std::size_t index) {
    Rng rng(seed + 0x632BE59BD9B4E019ull * (index + 1));
    const std::size_t encoding = rng.Below(10);
    Draft draft = MakeDraft(rng, encoding > 1);
    std::string bytes = JoinLines(rng, draft.lines);
    if (!draft.ansi) bytes = EncodeUnicode(rng, bytes, encoding == 0, draft);
    ProfileCorpusFile file{Joined({"p", std::to_string(index), ".ini"}), std::move(bytes), {}};
    if (index % 25 == 24) file.bytes.reset();
    file.queries = Queries(rng, draft);
    return file;
}

}  // namespace

std::vector<ProfileCorpusFile> MakeProfileCorpus(std::uint64_t seed, std::size_t fileCount) {
    std::vector<ProfileCorpusFile> corpus;
    for (std::size_t i = 0; i < fileCount; ++i) corpus.push_back(MakeFile(seed, i));
    return corpus;
}

}  // namespace tolvex::testing
