#include "settings/caption_check.h"

#include <algorithm>

#include "platform/decimal_text.h"
#include "settings/settings_file.h"

namespace tolvex {
namespace {

bool IsControlCharacter(wchar_t c) { return c < L' ' || c == L'\x7F'; }

// A caption read through the ANSI calls is the file's text, or its first part when the
// byte limit cut it.
bool IsTheFilesText(const std::wstring& caption, const std::wstring& fileText) {
    return fileText.starts_with(caption);
}

std::optional<CaptionFault> FaultOf(const SettingsReading& settings,
                                    const CaptionToWrite& planned) {
    const std::wstring& caption = planned.caption;
    const std::wstring fileText =
        IniStringWide(settings, CaptionSection(planned.command), kCaptionKey);
    if (!IsTheFilesText(caption, fileText)) return CaptionFault::NotInCodePage;
    if (caption.starts_with(L'@')) return CaptionFault::IndirectString;
    if (std::any_of(caption.begin(), caption.end(), IsControlCharacter)) {
        return CaptionFault::ControlCharacter;
    }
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
        if (const auto fault = FaultOf(settings, planned)) {
            return RefusedCaption{planned.command, *fault};
        }
    }
    return std::nullopt;
}

}  // namespace tolvex
