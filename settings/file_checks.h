// Whether a file or a folder is there at a path.
#pragma once

#include <string>

#include "platform/services.h"

namespace tolvex {

// True when a file or folder of that path exists.
bool PathExists(const Services& services, const std::wstring& path);

// True when a file of that path exists; a folder of that name does not count.
bool FileExists(const Services& services, const std::wstring& path);

}  // namespace tolvex
