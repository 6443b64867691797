// Texts made from the application's title and version.
#pragma once

#include <string>

#include "platform/services.h"

namespace tolvex {

// The title, " Ver" and the version as major.minor.revision in plain decimal, for
// instance "Install Ver1.2.3".
std::wstring AppVersionText(const Services& services);

// The title, " [", the tag and "]".
std::wstring TitleWithTag(const Services& services, const std::wstring& tag);

}  // namespace tolvex
