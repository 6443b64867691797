#include "common/app_text.h"

namespace tolvex {

std::wstring AppVersionText(const Services& services) {
    const AppVersion version = services.app.Version();
    return services.app.Title() + L" Ver" + std::to_wstring(version.major) + L"." +
           std::to_wstring(version.minor) + L"." + std::to_wstring(version.revision);
}

std::wstring TitleWithTag(const Services& services, const std::wstring& tag) {
    return services.app.Title() + L" [" + tag + L"]";
}

}  // namespace tolvex
