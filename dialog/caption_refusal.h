// The box that tells why installing writes nothing: a caption that would not reach the
// registry as the settings file holds it, or that the Explorer must not be given.
#pragma once

#include <string>

#include "settings/caption_check.h"

namespace tolvex {

// Names the command, or the settings file when the whole file is refused; says why and
// what the user can do.
std::wstring CaptionRefusalMessage(const RefusedCaption& refused);

}  // namespace tolvex
