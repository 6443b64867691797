/*
 * Three of the operations open their key through an OperationKey, give up when it is not ok, and
 * hand the registry the value name in ANSI bytes. CopyValue opens nothing itself: it chains
 * ReadValue to WriteValue, and the type carries the outcome between them, -1 meaning that nothing
 * was read.
 */
#include "registry/value_read.h"

#include "registry/operation_key.h"
#include "registry/value_query.h"
#include "registry/value_write.h"

namespace tolvex {

ByteArray ReadValue(const Services& services, RootKey root, const std::wstring& path,
                    const std::wstring& valueName, std::int32_t& type) {
    type = -1;
    OperationKey key(services, root, path);
    if (!key.ok()) return std::nullopt;
    WholeValue value =
        QueryWholeValue(services.registry, key.handle(), services.ansi.ToAnsi(valueName));
    if (value.error != kErrorSuccess) return std::nullopt;
    type = static_cast<std::int32_t>(value.type);
    // type is already set here, so a REG_SZ value of zero bytes gives type 1 and no data, unlike
    // the -1 of a failed read.
    if (value.data.empty()) return std::nullopt;
    return std::move(value.data);
}

bool ValueExists(const Services& services, RootKey root, const std::wstring& path,
                 const std::wstring& valueName) {
    OperationKey key(services, root, path);
    if (!key.ok()) return false;
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // With a null buffer the query only asks for the size, so large data cannot make it fail with
    // kErrorMoreData.
    return services.registry.QueryValueEx(key.handle(), services.ansi.ToAnsi(valueName), &type,
                                          nullptr, &size) == kErrorSuccess;
}

bool DeleteValue(const Services& services, RootKey root, const std::wstring& path,
                 const std::wstring& valueName) {
    OperationKey key(services, root, path);
    if (!key.ok()) return false;
    bool deleted = services.registry.DeleteValue(key.handle(), services.ansi.ToAnsi(valueName)) ==
                   kErrorSuccess;
    if (key.Close() != kErrorSuccess) deleted = false;
    return deleted;
}

std::int32_t CopyValue(const Services& services, RootKey root, const std::wstring& sourcePath,
                       const std::wstring& sourceName, const std::wstring& targetPath,
                       const std::wstring& targetName) {
    std::int32_t type = -1;
    const ByteArray data = ReadValue(services, root, sourcePath, sourceName, type);
    // Tests the type and not the data: a value without data still has a type, and is copied as
    // zero bytes.
    if (type != -1) {
        WriteValue(services, root, targetPath, targetName, data, static_cast<std::uint32_t>(type));
    }
    return type;
}

}  // namespace tolvex
