#include "platform/portable/portable_wide_profile.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/portable/profile_chars.h"
#include "platform/portable/profile_document.h"
#include "platform/portable/profile_encoding.h"
#include "platform/portable/profile_unicode.h"
#include "platform/portable/profile_value.h"

namespace tolvex {
namespace {

using profile::CodePoints;

// The reader's rules see only ASCII characters: each other character stands in its text
// as two double-byte pairs of code page 932 that name it alone, so that the reader finds
// the same sections, keys, blanks and quotes, and compares names character by character.
constexpr std::size_t kLeadCount = 60;
constexpr std::size_t kTrailCount = 188;
constexpr std::size_t kPairCount = kLeadCount * kTrailCount;

void AppendPair(std::string& out, std::size_t index) {
    const std::size_t lead = index / kTrailCount;
    const std::size_t trail = index % kTrailCount;
    out += static_cast<char>(lead < 31 ? 0x81 + lead : 0xE0 + (lead - 31));
    out += static_cast<char>(trail < 63 ? 0x40 + trail : 0x80 + (trail - 63));
}

// A text in the reader's form, and for each of its bytes the character it belongs to.
struct StandIn {
    CodePoints codes;
    std::string text;
    std::vector<std::size_t> codeAt;

    explicit StandIn(CodePoints from) : codes(std::move(from)) {
        for (std::size_t at = 0; at < codes.size(); ++at) {
            if (codes[at] < 0x80) {
                text += static_cast<char>(codes[at]);
            } else {
                AppendPair(text, codes[at] / kPairCount);
                AppendPair(text, codes[at] % kPairCount);
            }
            codeAt.resize(text.size(), at);
        }
        codeAt.push_back(codes.size());
    }

    // The characters of a part of text.
    CodePoints CodesOf(std::string_view part) const {
        const auto begin = static_cast<std::size_t>(part.data() - text.data());
        return {codes.begin() + static_cast<std::ptrdiff_t>(codeAt[begin]),
                codes.begin() + static_cast<std::ptrdiff_t>(codeAt[begin + part.size()])};
    }
};

// A file with a byte-order mark in its encoding, one without in the code page.
CodePoints FileCodes(std::string_view bytes, const AnsiCodec& codec) {
    if (auto marked = profile::DecodeMarkedFile(bytes)) return std::move(marked->codes);
    return profile::FromWide(codec.FromAnsi(bytes));
}

std::string_view CallerName(const StandIn& name) {
    return profile::TrimBlanks(profile::CutAtNul(name.text));
}

std::optional<CodePoints> FindValue(const StandIn& file, const StandIn& section,
                                    const StandIn& key) {
    const profile::Document document(file.text);
    const profile::Section* found = document.FindSection(CallerName(section));
    if (found == nullptr) return std::nullopt;
    const profile::Entry* entry = profile::Document::FindEntry(*found, CallerName(key));
    if (entry == nullptr || !entry->value) return std::nullopt;
    return file.CodesOf(profile::StripQuotes(*entry->value));
}

}  // namespace

std::uint32_t PortableWideProfile::ReadString(const std::wstring& section, const std::wstring& key,
                                              const std::wstring& defaultValue, wchar_t* buffer,
                                              std::uint32_t size, const std::wstring& file) {
    std::optional<CodePoints> value;
    std::string bytes;
    if (files_.ReadAll(codec_.ToAnsi(file), bytes) == kErrorSuccess) {
        value = FindValue(StandIn(FileCodes(bytes, codec_)), StandIn(profile::FromWide(section)),
                          StandIn(profile::FromWide(key)));
    }
    if (!value) {
        const StandIn standIn(profile::FromWide(defaultValue));
        value = standIn.CodesOf(
            profile::StripQuotes(profile::TrimDefault(profile::CutAtNul(standIn.text))));
    }
    if (size == 0) return 0;
    const std::wstring text = profile::ToWide(*value);
    const std::size_t copied = std::min<std::size_t>(text.size(), size - 1);
    std::copy_n(text.begin(), copied, buffer);
    buffer[copied] = L'\0';
    return static_cast<std::uint32_t>(copied);
}

}  // namespace tolvex
