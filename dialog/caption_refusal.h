// The box that tells why installing writes nothing: a caption that would not reach the
// registry as the settings file holds it, or that the Explorer must not be given.
#pragma once

#include <string>

#include "settings/caption_check.h"

namespace tolvex {

// Names the command, says why its caption is refused and what the user can do.
std::wstring CaptionRefusalMessage(const RefusedCaption& refused);

}  // namespace tolvex
