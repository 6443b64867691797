#include "settings/ansi_paths.h"

#include <algorithm>

namespace tolvex {
namespace {

// The characters the platform counts once an ANSI call has converted the path back.
std::size_t AnsiCallLength(const AnsiCodec& ansi, const std::wstring& path) {
    return ansi.FromAnsi(ansi.ToAnsi(path)).size();
}

}  // namespace

AnsiPathFault CheckAnsiPaths(const Services& services, const std::wstring& folder,
                             std::span<const std::wstring> paths) {
    if (!services.ansi.ToAnsiText(folder).lossless) return AnsiPathFault::FolderNotInCodePage;
    const bool fits = std::all_of(paths.begin(), paths.end(), [&](const std::wstring& path) {
        return AnsiCallLength(services.ansi, path) < kMaxAnsiPathChars;
    });
    return fits ? AnsiPathFault::None : AnsiPathFault::PathTooLong;
}

}  // namespace tolvex
