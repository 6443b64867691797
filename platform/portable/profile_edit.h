// Changes one key of a settings file's text in place.
#pragma once

#include <string>
#include <string_view>

namespace tolvex::profile {

// Sets key=value in the first section of that name: replaces the value of the first key
// of that name, or adds the key behind the section's last line, or adds the section at
// the end of the text. Names are written trimmed, the value without leading blanks; every
// other byte of the text stays as it was.
void SetValue(std::string& text, std::string_view section, std::string_view key,
              std::string_view value);

}  // namespace tolvex::profile
