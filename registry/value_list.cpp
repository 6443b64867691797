#include "registry/value_list.h"

#include <string_view>

#include "registry/key_ops.h"
#include "registry/operation_key.h"
#include "registry/value_format.h"
#include "registry/value_query.h"

namespace tolvex {
namespace {

// The size of the data buffer that ListValuesWithData starts with.
constexpr std::size_t kFirstDataBufferBytes = 4096;

// A value's display text and whether its data was read. The default, empty and not read, is what a
// failed size query returns.
struct DataText {
    std::wstring text;
    bool read = false;
};

// The data text of bytes read of a value of the type.
std::wstring TextOfData(const Services& services, std::uint32_t type, std::string_view bytes) {
    if (type == kRegBinary) {
        return HexPairsText({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                            false);
    }
    if (type == kRegDword) return FormatDwordText(bytes);
    std::wstring text = services.ansi.FromAnsi(bytes);
    if (type == kRegSz) return L"\"" + RegCutAtNull(text) + L"\"";
    return text;
}

DataText BinaryDataText(const Services& services, KeyHandle key, const std::string& name) {
    const WholeValue value = QueryWholeValue(services.registry, key, name);
    return {TextOfData(services, kRegBinary,
                       {reinterpret_cast<const char*>(value.data.data()), value.data.size()}),
            value.error == kErrorSuccess};
}

// Reads the probed size into a buffer of spaces; bytes the read leaves unwritten keep
// their spaces.
DataText SizedDataText(const Services& services, KeyHandle key, const std::string& name,
                       std::uint32_t type, std::uint32_t size) {
    std::string bytes(size, ' ');
    std::uint32_t room = size;
    const bool read = services.registry.QueryValueEx(key, name, nullptr,
                                                     reinterpret_cast<std::uint8_t*>(bytes.data()),
                                                     &room) == kErrorSuccess;
    return {TextOfData(services, type, bytes), read};
}

// The data text by the value's probed type and size, each read as its type needs.
DataText ProbedDataText(const Services& services, KeyHandle key, const std::string& name) {
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    if (services.registry.QueryValueEx(key, name, &type, nullptr, &size) != kErrorSuccess) {
        return {};
    }
    if (type == kRegBinary) return BinaryDataText(services, key, name);
    return SizedDataText(services, key, name, type, size);
}

// Whether the probe of a value read whole could have given another text: a text that
// the ANSI call converts may be probed larger than the read writes, and the spaces of
// the unwritten bytes show, unless a REG_SZ's NUL ends its text before them.
bool ProbedSizeMayShow(std::uint32_t type, std::string_view bytes) {
    if (type == kRegSz) return bytes.find('\0') == std::string_view::npos;
    return type == kRegExpandSz || type == kRegMultiSz;
}

// One read into the listing's buffer gives most values' text with one query, where the
// probe and the read take two; a value that does not fit, a failed read and a text whose
// probed size may show take the probe's way. The buffer grows to the largest value met.
DataText ValueDataText(const Services& services, KeyHandle key, const std::string& name,
                       std::string& buffer) {
    std::uint32_t type = 0;
    auto size = static_cast<std::uint32_t>(buffer.size());
    const ErrorCode error = services.registry.QueryValueEx(
        key, name, &type, reinterpret_cast<std::uint8_t*>(buffer.data()), &size);
    if (error == kErrorSuccess) {
        const std::string_view bytes(buffer.data(), size);
        if (!ProbedSizeMayShow(type, bytes)) return {TextOfData(services, type, bytes), true};
    } else if (error == kErrorMoreData && size > buffer.size()) {
        buffer.resize(size);
    }
    return ProbedDataText(services, key, name);
}

std::int32_t ListNames(const Services& services, RootKey root, const std::wstring& path,
                       ListBox& list, bool values) {
    OperationKey key(services, root, path);
    if (!key.ok()) return -1;
    const NameVisitor add = [&](const std::string& name) {
        list.AddItem(services.ansi.FromAnsi(name));
        // Going on unconditionally means that only the enumeration itself ends the listing.
        return true;
    };
    return ListingResult(values ? ForEachValueName(services, key.handle(), add)
                                : ForEachSubkeyName(services, key.handle(), add));
}

}  // namespace

std::int32_t ListSubkeys(const Services& services, RootKey root, const std::wstring& path,
                         ListBox& list) {
    return ListNames(services, root, path, list, false);
}

std::int32_t ListValueNames(const Services& services, RootKey root, const std::wstring& path,
                            ListBox& list) {
    return ListNames(services, root, path, list, true);
}

std::int32_t JoinValueNames(const Services& services, RootKey root, const std::wstring& path,
                            std::wstring& names, LinkRule rule) {
    OperationKey key(services, root, path, kKeyAllAccess, rule);
    if (!key.ok()) return -1;
    // Cleared only once the key is open, so that a failed open leaves the caller's text alone.
    names.clear();
    const std::int64_t count =
        ForEachValueName(services, key.handle(), [&](const std::string& name) {
            names += services.ansi.FromAnsi(name);
            names += L'\0';
            return true;
        });
    // A key whose only value is the unnamed one collects a single NUL and ends with the empty
    // text, as a key without values does. The result tells them apart: 0 against -1.
    if (!names.empty() && names.back() == L'\0') names.pop_back();
    return ListingResult(count);
}

std::int32_t ListValuesWithData(const Services& services, RootKey root, const std::wstring& path,
                                ListBox& list) {
    OperationKey key(services, root, path);
    if (!key.ok()) return -1;
    std::string buffer(kFirstDataBufferBytes, '\0');
    const std::int64_t count =
        ForEachValueName(services, key.handle(), [&](const std::string& name) {
            const DataText data = ValueDataText(services, key.handle(), name, buffer);
            const std::wstring shownName =
                name.empty() ? kDefaultValueLabel : services.ansi.FromAnsi(name);
            list.AddItem(shownName + L" = " + data.text);
            return data.read;
        });
    key.Close();
    if (list.ItemText(0).find(kDefaultValueLabel) == std::wstring::npos) {
        list.InsertItem(std::wstring(kDefaultValueLabel) + L" = \"\"", 0);
    }
    return ListingResult(count);
}

}  // namespace tolvex
