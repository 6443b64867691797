#include "settings/settings_write.h"

#include <algorithm>
#include <optional>

#include "settings/profile_edit.h"
#include "settings/settings_encoder.h"
#include "settings/settings_encoding.h"

namespace tolvex {
namespace {

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A file of ASCII alone, or none, reads alike in UTF-8 and in the system's code page; it
// is written as the platform's profile writer writes it, in the code page.
SettingsEncoding EncodingToWrite(const SettingsText& read, std::string_view bytes) {
    if (read.encoding == SettingsEncoding::Utf8 && IsAscii(bytes)) {
        return SettingsEncoding::SystemCodePage;
    }
    return read.encoding;
}

// The file's bytes with the change made: the bytes of the text before it and behind it
// as they were, the inserted text encoded. Each character of a text read as written takes
// as many bytes encoded again as it took in the file. No value when the inserted text
// has no place in the encoding.
std::optional<std::string> ChangedBytes(const std::string& bytes, const std::wstring& text,
                                        const TextChange& change, SettingsEncoding encoding,
                                        const SystemInfo& system) {
    const auto before =
        EncodeSettingsText(std::wstring_view(text).substr(0, change.at), encoding, system);
    const auto removed = EncodeSettingsText(
        std::wstring_view(text).substr(change.at, change.removed), encoding, system);
    const auto inserted = EncodeSettingsText(change.inserted, encoding, system);
    if (!before || !removed || !inserted) return std::nullopt;
    std::string out = bytes;
    const std::size_t at = SettingsMark(encoding).size() + before->size();
    if (at + removed->size() > out.size()) return std::nullopt;
    out.replace(at, removed->size(), *inserted);
    return out;
}

}  // namespace

bool WriteSettingsValue(const Services& services, const std::wstring& file,
                        const std::wstring& section, const std::wstring& key,
                        const std::wstring& value) {
    const std::string path = services.ansi.ToAnsi(file);
    std::string bytes;
    const ErrorCode read = services.files.ReadAll(path, bytes);
    if (read != kErrorSuccess && read != kErrorFileNotFound) return false;
    if (read == kErrorFileNotFound) bytes.clear();
    const SettingsText before = DecodeSettingsFile(bytes, services.system);
    if (!before.asWritten) return false;
    const TextChange change = ProfileValueChange(before.text, section, key, value);
    const SettingsEncoding encoding = EncodingToWrite(before, bytes);
    const auto changed = ChangedBytes(bytes, before.text, change, encoding, services.system);
    if (!changed) return false;
    // The file as it will be must read as the changed text, in its encoding and as written:
    // a value that would make it read otherwise (say as UTF-8 where it was the code page's)
    // is refused.
    std::wstring expected = before.text;
    expected.replace(change.at, change.removed, change.inserted);
    const SettingsText after = DecodeSettingsFile(*changed, services.system);
    if (!after.asWritten || after.text != expected) return false;
    return services.files.WriteAll(path, *changed) == kErrorSuccess;
}

}  // namespace tolvex
