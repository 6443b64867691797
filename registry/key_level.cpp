#include "registry/key_level.h"

#include "registry/link_rule.h"

namespace tolvex {

Level OpenLevel(LevelRegistry& registry, KeyHandle parent, const std::wstring& name,
                std::uint32_t access) {
    Level level;
    KeyHandle handle = 0;
    const ErrorCode error =
        registry.OpenChildAsItself(parent, name, access | kKeyQueryValue, handle);
    if (error == kErrorFileNotFound) return level;
    if (error != kErrorSuccess) {
        level.state = LevelState::Refused;
        return level;
    }
    level.key = HeldKey(registry, handle);
    level.state = MayBeLinkHandle(registry, handle) ? LevelState::Link : LevelState::Opened;
    return level;
}

Level OpenLevels(LevelRegistry& registry, KeyHandle parent, const std::vector<std::wstring>& names,
                 std::uint32_t access) {
    Level level;
    KeyHandle from = parent;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const bool last = index + 1 == names.size();
        level = OpenLevel(registry, from, names[index], last ? access : kKeyQueryValue);
        if (level.state != LevelState::Opened) return level;
        from = level.key.handle();
    }
    return level;
}

std::vector<std::wstring> KeyNames(const std::wstring& path) {
    std::vector<std::wstring> names;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find(L'\\', start);
        // At the last name end is npos, and substr stops at the end of the path. "A\B" gives "A"
        // and "B"; a doubled backslash gives an empty name between.
        names.push_back(path.substr(start, end - start));
        if (end == std::wstring::npos) return names;
        start = end + 1;
    }
}

}  // namespace tolvex
