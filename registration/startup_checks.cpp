#include "registration/startup_checks.h"

#include <array>

#include "registration/program_files.h"
#include "settings/ansi_paths.h"
#include "settings/caption_check.h"
#include "settings/file_checks.h"
#include "settings/settings_file.h"

namespace tolvex {
namespace {

constexpr std::array<const wchar_t*, 2> kRequiredFiles = {kCompanionFile, kRequiredSettingsFile};

// The shell fills in its placeholders (%1, %*, %USERNAME%, ...) anywhere in a command
// line, the program's path included, and no escape for '%' is documented there.
bool CommandLineTakesFolder(const std::wstring& folder) {
    return folder.find(L'%') == std::wstring::npos;
}

}  // namespace

// Every file the program names goes through an ANSI call; a folder those calls cannot
// spell or reach would make them name another folder's files, or none. A folder with a
// '%' would make the command lines run another folder's program.
FolderFault ProgramFolderFault(const Services& services, const std::wstring& appDir) {
    const std::array<std::wstring, 4> paths = {appDir + kRequiredFiles[0],
                                               appDir + kRequiredFiles[1], appDir + kHelpFile,
                                               IniFilePath(services)};
    switch (CheckAnsiPaths(services, appDir, paths)) {
        case AnsiPathFault::FolderNotInCodePage:
            return FolderFault::NotInCodePage;
        case AnsiPathFault::PathTooLong:
            return FolderFault::PathTooLong;
        case AnsiPathFault::None:
            break;
    }
    return CommandLineTakesFolder(appDir) ? FolderFault::None : FolderFault::PercentInPath;
}

const wchar_t* MissingRequiredFile(const Services& services, const std::wstring& appDir) {
    for (const wchar_t* file : kRequiredFiles) {
        if (!FileExists(services, appDir + file)) return file;
    }
    return nullptr;
}

std::wstring CommandCaption(const Services& services, const SettingsReading& settings,
                            int command) {
    return IniString(services.ansi, settings, CaptionSection(command), kCaptionKey, L"");
}

}  // namespace tolvex
