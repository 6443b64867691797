#include "app/msi_captions/package_captions.h"

#include <cstddef>
#include <vector>

#include "platform/decimal_text.h"
#include "registration/fault_texts.h"
#include "registration/startup_checks.h"
#include "settings/caption_check.h"
#include "settings/settings_file.h"

namespace tolvex {
namespace {

std::wstring RefusalReason(const RefusedCaption& refused) {
    const wchar_t* why = TextOf(refused.fault).lineWhy;
    if (!NamesTheCommand(refused.fault)) return why;
    return L"the caption of command " + DecimalText(refused.command) + L" " + why;
}

}  // namespace

std::variant<PackageCaptions, CaptionsRefused> ReadPackageCaptions(
    const Services& services, const std::wstring& settingsFile, const AnsiCodec& packageCodePage) {
    const SettingsReading settings = ReadSettings(services, settingsFile);
    PackageCaptions captions;
    std::vector<CaptionToWrite> toWrite;
    for (std::size_t index = 0; index < captions.size(); ++index) {
        const int command = static_cast<int>(index) + 1;
        captions[index] = CommandCaption(services, settings, command);
        toWrite.push_back({command, captions[index]});
    }
    if (const auto refused = FindRefusedCaption(settings, toWrite)) {
        return CaptionsRefused{RefusalReason(*refused)};
    }
    for (const CaptionToWrite& caption : toWrite) {
        if (!packageCodePage.ToAnsiText(caption.caption).lossless) {
            return CaptionsRefused{L"the caption of command " + DecimalText(caption.command) +
                                   L" has characters that code page 932, the package's, "
                                   L"cannot hold"};
        }
    }
    return captions;
}

}  // namespace tolvex
