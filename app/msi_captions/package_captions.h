// The five captions of a Windows Installer package, read from its Install.ini as the
// program reads them at start-up and refused where the program refuses to write them, or
// where the package's code page 932 cannot hold them.
#pragma once

#include <array>
#include <string>
#include <variant>

#include "platform/services.h"

namespace tolvex {

using PackageCaptions = std::array<std::wstring, 5>;

// Why the package cannot be built from the file: one line, in English.
struct CaptionsRefused {
    std::wstring reason;
};

// The captions of commands 1 to 5, or why they cannot go into the package: for a caption
// the program refuses, the line of its run without a window.
std::variant<PackageCaptions, CaptionsRefused> ReadPackageCaptions(
    const Services& services, const std::wstring& settingsFile);

}  // namespace tolvex
