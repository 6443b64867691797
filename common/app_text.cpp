/*
 * Joins the title with the version numbers or a tag; both are read from the application service on
 * each call, so nothing is cached here.
 */
#include "common/app_text.h"

#include "platform/decimal_text.h"

namespace tolvex {

std::wstring AppVersionText(const Services& services) {
    const AppVersion version = services.app.Version();
    return services.app.Title() + L" Ver" + DecimalText(version.major) + L"." +
           DecimalText(version.minor) + L"." + DecimalText(version.revision);
}

std::wstring TitleWithTag(const Services& services, const std::wstring& tag) {
    return services.app.Title() + L" [" + tag + L"]";
}

}  // namespace tolvex
