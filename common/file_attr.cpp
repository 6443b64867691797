/*
 * Converts the path to ANSI and asks for its attributes, with an exception from either step
 * counted as absence.
 */
#include "common/file_attr.h"

namespace tolvex {

bool ExistsByAttr(const Services& services, const std::wstring& path) {
    try {
        return services.files.ReadAttributes(services.ansi.ToAnsi(path)).has_value();
    } catch (...) {
        return false;
    }
}

}  // namespace tolvex
