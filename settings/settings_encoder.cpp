#include "settings/settings_encoder.h"

#include "platform/unicode_text.h"

namespace tolvex {
namespace {

std::optional<std::string> EncodeUnicode(std::wstring_view text, SettingsEncoding encoding) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t units = 1;
        const char32_t code = WideCodePointAt(text, at, units);
        at += units;
        if (encoding == SettingsEncoding::Utf16Le || encoding == SettingsEncoding::Utf16Be) {
            // A lone half stays as it is, as the file held it.
            AppendUtf16(out, code, encoding == SettingsEncoding::Utf16Be);
            continue;
        }
        if (IsHighHalf(code) || IsLowHalf(code) || code > 0x10FFFF) return std::nullopt;
        AppendUtf8(out, code);
    }
    return out;
}

}  // namespace

std::string_view SettingsMark(SettingsEncoding encoding) {
    switch (encoding) {
        case SettingsEncoding::Utf8Marked:
            return "\xEF\xBB\xBF";
        case SettingsEncoding::Utf16Le:
            return "\xFF\xFE";
        case SettingsEncoding::Utf16Be:
            return "\xFE\xFF";
        case SettingsEncoding::SystemCodePage:
        case SettingsEncoding::JapaneseCodePage:
        case SettingsEncoding::Utf8:
            break;
    }
    return {};
}

std::optional<std::string> EncodeSettingsText(std::wstring_view text, SettingsEncoding encoding,
                                              const SystemInfo& system) {
    constexpr std::uint32_t kJapaneseCodePage = 932;
    if (encoding != SettingsEncoding::SystemCodePage &&
        encoding != SettingsEncoding::JapaneseCodePage) {
        return EncodeUnicode(text, encoding);
    }
    const std::uint32_t codePage =
        encoding == SettingsEncoding::JapaneseCodePage ? kJapaneseCodePage : system.AnsiCodePage();
    SystemCodePageBytes bytes = system.ToCodePage(codePage, text);
    if (!bytes.whole) return std::nullopt;
    return std::move(bytes.bytes);
}

}  // namespace tolvex
