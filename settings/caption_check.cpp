#include "settings/caption_check.h"

#include "platform/decimal_text.h"
#include "settings/caption_characters.h"
#include "settings/settings_file.h"

namespace tolvex {
namespace {

// The first character at which the caption stops being the file's text, or is one that
// must not reach the Explorer, counted from 1; 0 when there is none.
struct Place {
    std::size_t number = 0;
    char32_t code = 0;
};

// A caption read through the ANSI calls is the file's text, or its first part when the
// byte limit cut it: where it differs, the code page had no place for the file's
// character.
Place FirstNotInCodePage(const std::wstring& caption, const std::wstring& fileText) {
    Characters written(caption);
    Characters inFile(fileText);
    Place place;
    char32_t code = 0;
    while (written.Next(code)) {
        ++place.number;
        if (!inFile.Next(place.code) || place.code != code) return place;
    }
    return {};
}

// Among the file's characters that the caption holds: a control is refused in every code
// page, also where the legacy build's code page has no place for it (U+202E becomes '?').
Place FirstInvisibleControl(const std::wstring& caption, const std::wstring& fileText) {
    std::size_t written = 0;
    Characters inCaption(caption);
    for (char32_t code = 0; inCaption.Next(code);) ++written;
    Characters inFile(fileText);
    Place place;
    while (place.number < written && inFile.Next(place.code)) {
        ++place.number;
        if (IsInvisibleControl(place.code)) return place;
    }
    return {};
}

std::optional<RefusedCaption> FaultOf(const SettingsReading& settings,
                                      const CaptionToWrite& planned) {
    const std::wstring& caption = planned.caption;
    const std::wstring fileText =
        IniStringWide(settings, CaptionSection(planned.command), kCaptionKey);
    const auto refused = [&](CaptionFault fault, Place place) {
        return RefusedCaption{planned.command, fault, place.number, place.code};
    };
    if (const Place place = FirstInvisibleControl(caption, fileText); place.number != 0) {
        return refused(CaptionFault::ControlCharacter, place);
    }
    if (const Place place = FirstNotInCodePage(caption, fileText); place.number != 0) {
        return refused(CaptionFault::NotInCodePage, place);
    }
    if (caption.starts_with(L'@')) return refused(CaptionFault::IndirectString, {});
    return std::nullopt;
}

}  // namespace

std::wstring CaptionSection(int command) { return L"Menu" + DecimalText(command); }

std::optional<RefusedCaption> FindRefusedCaption(const SettingsReading& settings,
                                                 std::span<const CaptionToWrite> captions) {
    if (!captions.empty() && !settings.AsWritten()) {
        return RefusedCaption{captions.front().command, CaptionFault::UnreadableFile};
    }
    for (const CaptionToWrite& planned : captions) {
        if (auto refused = FaultOf(settings, planned)) return refused;
    }
    return std::nullopt;
}

}  // namespace tolvex
