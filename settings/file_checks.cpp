/*
 * Both tests convert the path to ANSI bytes; FileExists first needs PathExists to succeed, then
 * looks at the directory bit.
 */
#include "settings/file_checks.h"

namespace tolvex {

bool PathExists(const Services& services, const std::wstring& path) {
    return services.files.PathExists(services.ansi.ToAnsi(path));
}

bool FileExists(const Services& services, const std::wstring& path) {
    if (!PathExists(services, path)) return false;
    const std::optional<std::uint32_t> attributes =
        services.files.ReadAttributes(services.ansi.ToAnsi(path));
    // The attributes may be unreadable although the path was just found, as when the file is
    // deleted in between; that counts as no file.
    return attributes.has_value() && (*attributes & kFileAttributeDirectory) == 0;
}

}  // namespace tolvex
