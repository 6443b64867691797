/*
 * Reads and writes single keys of a settings file, loading the whole file on each call and keeping
 * no parsed state in between. A read decodes the bytes, looks the key up in a Document and copies
 * the unquoted text to the caller's buffer. A write decodes, edits the text and encodes it again
 * with the encoding that decoding reported.
 */
#include "platform/portable/portable_profile.h"

#include <optional>
#include <string_view>

#include "platform/portable/profile_chars.h"
#include "platform/portable/profile_document.h"
#include "platform/portable/profile_edit.h"
#include "platform/portable/profile_encoding.h"
#include "platform/portable/profile_value.h"

namespace tolvex {
namespace {

// The caller's names as the profile functions take them: C strings, trimmed.
std::string_view CallerName(const std::string& name) {
    return profile::TrimBlanks(profile::CutAtNul(name));
}

// The value of the key, or no value when the section, the key or its '=' is missing.
std::optional<std::string> FindValue(const std::string& text, const std::string& section,
                                     const std::string& key) {
    const profile::Document document(text);
    const profile::Section* found = document.FindSection(CallerName(section));
    if (found == nullptr) return std::nullopt;
    const profile::Entry* entry = profile::Document::FindEntry(*found, CallerName(key));
    if (entry == nullptr || !entry->value) return std::nullopt;
    // The entry only views text, which belongs to a temporary in ReadString, so the value must
    // leave as a copy.
    return std::string(*entry->value);
}

}  // namespace

PortableProfile::PortableProfile(FileSystem& files) : files_(files) {}

PortableProfile::PortableProfile(FileSystem& files, const AnsiCodec& codec)
    : files_(files), codec_(&codec) {}

std::uint32_t PortableProfile::ReadString(const std::string& section, const std::string& key,
                                          const std::string& defaultValue, char* buffer,
                                          std::uint32_t size, const std::string& file) {
    std::optional<std::string> value;
    std::string bytes;
    // Any failed read, not just a missing file, leads to the default.
    if (files_.ReadAll(file, bytes) == kErrorSuccess) {
        value = FindValue(profile::DecodeFile(bytes, codec_).text, section, key);
    }
    // A key with nothing behind its '=' has an empty value, which is returned instead of the
    // default.
    const std::string_view text =
        value ? *value : profile::TrimDefault(profile::CutAtNul(defaultValue));
    return profile::CopyToBuffer(profile::StripQuotes(text), buffer, size);
}

bool PortableProfile::WriteString(const std::string& section, const std::string& key,
                                  const std::string& value, const std::string& file) {
    std::string bytes;
    const ErrorCode read = files_.ReadAll(file, bytes);
    // A missing file counts as empty text; after other errors, going on would write a file built
    // without the contents that could not be read.
    if (read != kErrorSuccess && read != kErrorFileNotFound) return false;
    profile::DecodedFile decoded = profile::DecodeFile(bytes, codec_);
    profile::SetValue(decoded.text, section, key, value);
    const auto encoded = profile::EncodeFile(decoded.text, decoded.encoding, codec_);
    return encoded && files_.WriteAll(file, *encoded) == kErrorSuccess;
}

}  // namespace tolvex
