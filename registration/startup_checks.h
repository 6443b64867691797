// What start-up checks before the program may change anything, shared by the dialog and
// by the runs without a window, which each tell the fault in their own way.
#pragma once

#include <string>

#include "platform/services.h"
#include "settings/settings_reading.h"

namespace tolvex {

enum class FolderFault {
    None,
    // The code page cannot spell the folder, so the ANSI calls would name other files.
    NotInCodePage,
    // A file's path does not fit in what the ANSI calls take.
    PathTooLong,
    // A '%' in the folder: the shell would fill in placeholders in its command lines.
    PercentInPath,
};

// Why the program cannot run from its folder (ending in a backslash), if it cannot.
FolderFault ProgramFolderFault(const Services& services, const std::wstring& appDir);

// The bare name of the first required file that is missing from the folder, or is a
// folder itself; null when both are there.
const wchar_t* MissingRequiredFile(const Services& services, const std::wstring& appDir);

// The caption of command 1 to 5 in the reading of the settings file; empty when it has
// none.
std::wstring CommandCaption(const Services& services, const SettingsReading& settings, int command);

}  // namespace tolvex
