/*
 * Asks the file system about a path converted to the ANSI code page.
 */
#include "settings/fcheck.h"

namespace tolvex {

bool PathExists(const Services& services, const std::wstring& path) {
    return services.files.PathExists(services.ansi.ToAnsi(path));
}

}  // namespace tolvex
