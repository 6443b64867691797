#include "app/msi_captions/package_captions.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/decimal_text.h"
#include "registration/silent_run.h"
#include "registration/startup_checks.h"
#include "settings/caption_check.h"
#include "settings/settings_file.h"

namespace tolvex {
namespace {

// The package's tables are in code page 932 whatever the build machine's is.
constexpr std::uint32_t kPackageCodePage = 932;

}  // namespace

std::variant<PackageCaptions, CaptionsRefused> ReadPackageCaptions(
    const Services& services, const std::wstring& settingsFile) {
    const SettingsReading settings = ReadSettings(services, settingsFile);
    PackageCaptions captions;
    std::vector<CaptionToWrite> toWrite;
    for (std::size_t index = 0; index < captions.size(); ++index) {
        const int command = static_cast<int>(index) + 1;
        captions[index] = CommandCaption(services, settings, command);
        toWrite.push_back({command, captions[index]});
    }
    if (const auto refused = FindRefusedCaption(settings, toWrite)) {
        return CaptionsRefused{RefusedCaptionLine(*refused)};
    }
    for (const CaptionToWrite& caption : toWrite) {
        if (!services.system.ToCodePage(kPackageCodePage, caption.caption).whole) {
            return CaptionsRefused{L"the caption of command " + DecimalText(caption.command) +
                                   L" has characters that code page 932, the package's, "
                                   L"cannot hold"};
        }
    }
    return captions;
}

}  // namespace tolvex
