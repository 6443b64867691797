#include "settings/settings_encoding.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "settings/caption_characters.h"
#include "settings/common_ideographs.h"
#include "settings/reading_shapes.h"

#include "platform/unicode_text.h"

namespace tolvex {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr wchar_t kUnreadable = L'?';

constexpr std::uint32_t kJapaneseCodePage = 932;
constexpr std::uint32_t kUtf8CodePage = 65001;

// The code pages besides UTF-8 that a file without a mark may be in: the system's, unless
// it is UTF-8 itself, and code page 932.
std::vector<std::uint32_t> CodePagesToTry(std::uint32_t systemCodePage) {
    std::vector<std::uint32_t> codePages;
    if (systemCodePage != kUtf8CodePage) codePages.push_back(systemCodePage);
    if (systemCodePage != kJapaneseCodePage) codePages.push_back(kJapaneseCodePage);
    return codePages;
}

struct Utf8Reading {
    std::wstring text;
    // Sequences that form no character, and those of two bytes or more that form one.
    std::size_t broken = 0;
    std::size_t multiByte = 0;

    bool Valid() const { return broken == 0; }
    // Mostly UTF-8 of characters a caption holds, with a few bytes that form none: a file
    // written in UTF-8 and then damaged, which no other encoding reads as meant.
    bool Damaged() const { return MayBeDamaged() && HoldsOnlyCaptionCharacters(text); }
    bool MayBeDamaged() const {
        return broken > 0 && multiByte >= kCharactersPerBrokenByte * broken;
    }
    // Whether the bytes still to come, `rest` of them, can make the reading valid or
    // damaged: no more than one sequence of two bytes or more in each two.
    bool MayStillMatter(std::size_t rest) const {
        return broken == 0 || multiByte + rest / 2 >= kCharactersPerBrokenByte * broken;
    }

    static constexpr std::size_t kCharactersPerBrokenByte = 3;
};

// A sequence of UTF-8 bytes: how many bytes it takes, and whether they form a character
// (no overlong form, no UTF-16 half, none beyond U+10FFFF). Bytes that form none count as
// far as they could still have formed one, as the platform counts them.
struct Sequence {
    std::size_t length;
    bool valid;
};

// The range that the byte behind the lead may take.
bool FitsSecond(unsigned char lead, unsigned char second) {
    if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
    if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
    if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
    return (second & 0xC0) == 0x80;
}

Sequence SequenceAt(std::string_view bytes, std::size_t pos) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return {1, true};
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0) return {1, false};
    std::size_t at = pos + 1;
    while (at < pos + length && at < bytes.size() &&
           (at == pos + 1 ? FitsSecond(lead, byte(at)) : (byte(at) & 0xC0) == 0x80)) {
        ++at;
    }
    return {at - pos, at == pos + length};
}

// The character of a sequence that forms one.
char32_t CodeOf(std::string_view sequence) {
    auto code = static_cast<char32_t>(static_cast<unsigned char>(sequence[0]));
    if (sequence.size() == 1) return code;
    code &= 0x7F >> sequence.size();
    for (const char byte : sequence.substr(1)) {
        code = (code << 6) | (static_cast<unsigned char>(byte) & 0x3F);
    }
    return code;
}

// How many bytes from `pos` on are ASCII, eight at a time where it can: most of a settings
// file is, in any encoding.
std::size_t AsciiRunAt(std::string_view bytes, std::size_t pos) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t at = pos;
    std::uint64_t eight = 0;
    while (at + sizeof eight <= bytes.size()) {
        std::memcpy(&eight, bytes.data() + at, sizeof eight);
        if ((eight & kHighBits) != 0) break;
        at += sizeof eight;
    }
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
    return at - pos;
}

// The bytes read as UTF-8, with the text when `withText`; a run of bytes that form nothing
// is one fault, as an overlong E0 80 AF is, and each of its sequences reads as '?'. Without
// the text, it stops as soon as the reading can be neither valid nor damaged, which the
// bytes of another encoding show well before their end.
Utf8Reading ReadUtf8(std::string_view bytes, bool withText) {
    Utf8Reading out;
    if (withText) out.text.reserve(bytes.size());
    bool lastBroken = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (const std::size_t ascii = AsciiRunAt(bytes, pos); ascii > 0) {
            if (withText) out.text.append(bytes.begin() + pos, bytes.begin() + pos + ascii);
            pos += ascii;
            lastBroken = false;
            continue;
        }
        const auto [length, valid] = SequenceAt(bytes, pos);
        if (valid) {
            ++out.multiByte;
            if (withText) AppendWide(out.text, CodeOf(bytes.substr(pos, length)));
        } else {
            if (!lastBroken) ++out.broken;
            if (withText) out.text += kUnreadable;
            if (!withText && !out.MayStillMatter(bytes.size() - pos - length)) return out;
        }
        lastBroken = !valid;
        pos += length;
    }
    return out;
}

// Units of two bytes; a pair of halves is one character, a lone half stays as it is, as
// the platform keeps it. A last odd byte is not read. A wchar_t of two bytes holds the
// units as they are; a wider one holds a pair as its character.
SettingsText ReadUtf16(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](std::size_t at) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    SettingsText out{std::wstring(bytes.size() / 2, L'\0'), bytes.size() % 2 == 0,
                     bigEndian ? SettingsEncoding::Utf16Be : SettingsEncoding::Utf16Le};
    std::size_t put = 0;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        char32_t code = unit(at);
        if (sizeof(wchar_t) > 2 && IsHighHalf(code) && at + 3 < bytes.size() &&
            IsLowHalf(unit(at + 2))) {
            code = JoinHalves(code, unit(at + 2));
            at += 2;
        }
        out.text[put++] = static_cast<wchar_t>(code);
    }
    out.text.resize(put);
    return out;
}

// A file without a mark that holds zero bytes may be UTF-16: no text of a code page of one
// or two bytes a character holds a NUL. Its order of bytes is the one whose reading holds
// only characters a caption holds; the other order reads ASCII as U+0D00, U+4D00 and the
// like. No value when neither does: the file is read as bytes, whose NULs no reading takes.
std::optional<SettingsText> ReadByZeroBytes(std::string_view bytes) {
    SettingsText littleEndian = ReadUtf16(bytes, false);
    SettingsText bigEndian = ReadUtf16(bytes, true);
    const bool little = littleEndian.asWritten && HoldsOnlyCaptionCharacters(littleEndian.text);
    const bool big = bigEndian.asWritten && HoldsOnlyCaptionCharacters(bigEndian.text);
    if (!little && !big) return std::nullopt;
    if (!little) return bigEndian;
    littleEndian.asWritten = !big;
    return littleEndian;
}

bool IsAscii(std::string_view bytes) { return AsciiRunAt(bytes, 0) == bytes.size(); }

// The readings of a file without a mark and without zero bytes, of which the one that holds
// only characters a caption holds is taken: UTF-8, the system's code page, and code page
// 932 on a system of another one, since the program's earlier versions and its users'
// files are Japanese. Two such readings mean that the bytes cannot tell the encoding, and
// the file is refused; two readings of bytes beyond ASCII never agree. A single-byte code
// page such as 1252 yields to UTF-8: its text is valid UTF-8 only by the chance of an
// accented capital before a symbol. A code page of two bytes a character reads UTF-8 as
// pairs that hold only caption characters too (ロング as 繝ｭ繝ｳ繧ｰ), and UTF-8 reads its
// pairs (ﾃｽ as ý, 凜ア as ꣃA) often: it yields to UTF-8 that holds kana, which its text
// forms only by three rare kanji (縺, 繧, 繝) before a byte of 80 to BF, and where its
// reading looks like UTF-8 read in it.
SettingsText ReadUnmarked(std::string_view bytes, const SystemInfo& system) {
    if (IsAscii(bytes)) {
        Utf8Reading ascii = ReadUtf8(bytes, true);
        const bool plausible = HoldsOnlyCaptionCharacters(ascii.text);  // no NUL
        return {std::move(ascii.text), plausible, SettingsEncoding::Utf8};
    }
    // The text is made only for bytes that may be UTF-8, valid or damaged.
    Utf8Reading utf8 = ReadUtf8(bytes, false);
    if (utf8.Valid() || utf8.MayBeDamaged()) utf8 = ReadUtf8(bytes, true);
    const std::uint32_t systemCodePage = system.AnsiCodePage();
    SystemCodePageText shown = system.FromCodePage(systemCodePage, bytes);
    SystemCodePageText japanese;
    // A file refused shows as its system code page reading.
    const auto refused = [&shown] {
        return SettingsText{std::move(shown.text), false, SettingsEncoding::SystemCodePage};
    };
    if (utf8.Damaged()) return refused();
    const bool utf8Plausible = utf8.Valid() && HoldsOnlyCaptionCharacters(utf8.text);
    if (utf8Plausible && HoldsKana(utf8.text)) {
        return {std::move(utf8.text), true, SettingsEncoding::Utf8};
    }
    const bool utf8Uncommon = utf8Plausible && HoldsUncommonIdeograph(utf8.text);
    bool japanesePlausible = false;
    std::vector<SettingsEncoding> plausible;
    if (utf8Plausible) plausible.push_back(SettingsEncoding::Utf8);
    for (const std::uint32_t codePage : CodePagesToTry(systemCodePage)) {
        if (utf8Plausible && !IsDoubleByteCodePage(codePage)) continue;
        const bool ofTheSystem = codePage == systemCodePage;
        if (!ofTheSystem) japanese = system.FromCodePage(codePage, bytes);
        const SystemCodePageText& read = ofTheSystem ? shown : japanese;
        if (!read.whole || !HoldsOnlyCaptionCharacters(read.text) ||
            !HasTheShapeOf(codePage, bytes, read.text)) {
            continue;
        }
        // Code page 932 beside another system's takes no reading of that system's Latin.
        if (codePage == kJapaneseCodePage &&
            ((utf8Plausible && LooksLikeUtf8In932(read.text)) ||
             (!ofTheSystem && HalfWidthAfterLowercase(read.text)))) {
            continue;
        }
        japanesePlausible = japanesePlausible || codePage == kJapaneseCodePage;
        plausible.push_back(ofTheSystem ? SettingsEncoding::SystemCodePage
                                        : SettingsEncoding::JapaneseCodePage);
    }
    // An old file of code page 932 read as UTF-8 yields ideographs of the whole block (遲ア
    // as 筃A), a fifth of which no caption in Japanese or Chinese holds: such a reading,
    // which is the first, yields to the one of code page 932.
    if (utf8Uncommon && japanesePlausible) plausible.erase(plausible.begin());
    if (plausible.size() != 1) return refused();
    const SettingsEncoding taken = plausible.front();
    std::wstring& text = taken == SettingsEncoding::Utf8             ? utf8.text
                         : taken == SettingsEncoding::SystemCodePage ? shown.text
                                                                     : japanese.text;
    return {std::move(text), true, taken};
}

}  // namespace

SettingsText DecodeSettingsFile(std::string_view bytes, const SystemInfo& system) {
    if (bytes.starts_with(kUtf16LeMark)) return ReadUtf16(bytes.substr(2), false);
    if (bytes.starts_with(kUtf16BeMark)) return ReadUtf16(bytes.substr(2), true);
    if (bytes.starts_with(kUtf8Mark)) {
        Utf8Reading read = ReadUtf8(bytes.substr(kUtf8Mark.size()), true);
        return {std::move(read.text), read.Valid(), SettingsEncoding::Utf8Marked};
    }
    if (bytes.find('\0') != std::string_view::npos) {
        if (std::optional<SettingsText> utf16 = ReadByZeroBytes(bytes)) return std::move(*utf16);
    }
    return ReadUnmarked(bytes, system);
}

}  // namespace tolvex
