// A settings file's text as the bytes of the encoding it was read in
// (settings_encoding.h): for writing the file back as it was written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system_info.h"
#include "settings/settings_encoding.h"

namespace tolvex {

// The byte-order mark that a file of the encoding begins with; empty for none.
std::string_view SettingsMark(SettingsEncoding encoding);

// The text's bytes in the encoding, without the mark; no value when a character has no
// place in it (a lone UTF-16 half in UTF-8, a character the code page lacks).
std::optional<std::string> EncodeSettingsText(std::wstring_view text, SettingsEncoding encoding,
                                              const SystemInfo& system);

}  // namespace tolvex
