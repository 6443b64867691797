// Writing one key of the settings file in the file's own encoding, every other byte as
// it was.
#pragma once

#include <string>

#include "platform/services.h"

namespace tolvex {

// As PutIniString without the hide flag (settings_file.h).
bool WriteSettingsValue(const Services& services, const std::wstring& file,
                        const std::wstring& section, const std::wstring& key,
                        const std::wstring& value);

}  // namespace tolvex
