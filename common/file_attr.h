// Whether a path names something on the disk, by its file attributes.
#pragma once

#include <string>

#include "platform/services.h"

namespace tolvex {

// True when the path's file attributes can be read: an existing file or folder, hidden
// and system ones included. False for a missing path, the empty text and any failure.
bool ExistsByAttr(const Services& services, const std::wstring& path);

}  // namespace tolvex
