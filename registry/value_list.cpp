/*
 * Fills list boxes or a text with what a key contains. Each public function opens the key, hands a
 * visitor to one of the ForEach functions, and converts the number of visited names with
 * ListingResult. Visitors receive names in the ANSI code page; these are converted for display,
 * but reads go back to the registry with the original ANSI name. ListValuesWithData also reads
 * each value it visits, and its visitor stops the listing when a read fails.
 */
#include "registry/value_list.h"

#include "registry/key_ops.h"
#include "registry/operation_key.h"
#include "registry/value_format.h"
#include "registry/value_query.h"

namespace tolvex {
namespace {

// A value's display text and whether its data was read. The default, empty and not read, is what a
// failed size query returns.
struct DataText {
    std::wstring text;
    bool read = false;
};

DataText BinaryDataText(const Services& services, KeyHandle key, const std::string& name) {
    // QueryWholeValue leaves its data empty on failure, so an unread value gives an empty text
    // here, unlike in SizedDataText.
    const WholeValue value = QueryWholeValue(services.registry, key, name);
    return {HexPairsText(value.data, false), value.error == kErrorSuccess};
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
    if (type == kRegDword) return {FormatDwordText(bytes), read};
    const std::wstring text = services.ansi.FromAnsi(bytes);
    // The cut drops the stored terminating NUL and whatever follows it, so that the closing quote
    // directly follows the text.
    if (type == kRegSz) return {L"\"" + RegCutAtNull(text) + L"\"", read};
    return {text, read};
}

DataText ValueDataText(const Services& services, KeyHandle key, const std::string& name) {
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // With no data buffer the query reports just type and size, which decide how the data is then
    // read.
    if (services.registry.QueryValueEx(key, name, &type, nullptr, &size) != kErrorSuccess) {
        return {};
    }
    if (type == kRegBinary) return BinaryDataText(services, key, name);
    return SizedDataText(services, key, name, type, size);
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
    const std::int64_t count =
        ForEachValueName(services, key.handle(), [&](const std::string& name) {
            const DataText data = ValueDataText(services, key.handle(), name);
            // The default value is enumerated with an empty name; the label replaces it for
            // display only.
            const std::wstring shownName =
                name.empty() ? kDefaultValueLabel : services.ansi.FromAnsi(name);
            list.AddItem(shownName + L" = " + data.text);
            // The line is already added, and Enumerate counts the entry before it stops: if the
            // third value cannot be read, three lines are added and the result is 2.
            return data.read;
        });
    key.Close();
    // Looks for the label anywhere in the item, so a value whose name or data contains it also
    // prevents the insertion.
    if (list.ItemText(0).find(kDefaultValueLabel) == std::wstring::npos) {
        list.InsertItem(std::wstring(kDefaultValueLabel) + L" = \"\"", 0);
    }
    return ListingResult(count);
}

}  // namespace tolvex
