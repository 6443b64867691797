#include "registration/scope_classes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tolvex {
namespace {

constexpr const wchar_t* kSoftwareName = L"Software";
const std::vector<std::wstring> kClassesNames = {kSoftwareName, kClassesName};

RootKey RootOf(const InstallScope& scope) {
    return scope.scope == Scope::AllUsers ? kHkeyLocalMachine : kHkeyCurrentUser;
}
// The name of the user's classes hive below HKEY_USERS, after the user's identifier.
constexpr const wchar_t* kClassesHiveSuffix = L"_Classes";
constexpr const wchar_t* kUsersObjectPath = L"\\REGISTRY\\USER\\";

wchar_t Upper(wchar_t letter) {
    return letter >= L'a' && letter <= L'z' ? static_cast<wchar_t>(letter - L'a' + L'A') : letter;
}

// Object names compare without regard to the case of ASCII letters.
bool SameObjectName(const std::wstring& left, const std::wstring& right) {
    if (left.size() != right.size()) return false;
    for (std::size_t index = 0; index < left.size(); ++index) {
        if (Upper(left[index]) != Upper(right[index])) return false;
    }
    return true;
}

// The target a link key names, read from its SymbolicLinkValue (UTF-16 without an end);
// empty when it cannot be read so.
std::wstring LinkTarget(PathRegistry& registry, KeyHandle link) {
    std::uint32_t type = kRegNone;
    std::uint32_t size = 0;
    if (registry.QueryValueEx(link, "SymbolicLinkValue", &type, nullptr, &size) != kErrorSuccess ||
        type != kRegLink || size % 2 != 0) {
        return L"";
    }
    std::vector<std::uint8_t> bytes(size);
    if (registry.QueryValueEx(link, "SymbolicLinkValue", &type, bytes.data(), &size) !=
            kErrorSuccess ||
        size != bytes.size()) {
        return L"";
    }
    std::wstring target;
    for (std::size_t index = 0; index + 1 < bytes.size(); index += 2) {
        target += static_cast<wchar_t>(bytes[index] | (bytes[index + 1] << 8));
    }
    return target;
}

}  // namespace

Level OpenScopeClasses(LevelRegistry& registry, const InstallScope& scope, std::uint32_t access) {
    Level classes = OpenLevels(registry, RootHandle(RootOf(scope)), kClassesNames, access);
    if (scope.scope == Scope::AllUsers || classes.state != LevelState::Link ||
        scope.userSid.empty()) {
        return classes;
    }
    const std::wstring hive = scope.userSid + kClassesHiveSuffix;
    if (!SameObjectName(LinkTarget(registry, classes.key.handle()), kUsersObjectPath + hive)) {
        return classes;
    }
    return OpenLevel(registry, RootHandle(kHkeyUsers), hive, access);
}

Level OpenScopeSoftware(LevelRegistry& registry, const InstallScope& scope, std::uint32_t access) {
    return OpenLevel(registry, RootHandle(RootOf(scope)), kSoftwareName, access);
}

}  // namespace tolvex
