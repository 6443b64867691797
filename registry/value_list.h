// Listing the subkeys or values of a registry key into a list box or one text. Each
// operation opens root\path with full access and closes it before it returns, adds its
// entries behind the items the list box already holds, and lets the toolkit process its
// messages after every 50th entry. The result is the number of entries added minus
// one: -1 both for no entry and for a key that cannot be opened.
#pragma once

#include <cstdint>
#include <string>

#include "platform/list_box.h"
#include "platform/services.h"
#include "registry/link_rule.h"

namespace tolvex {

// The text that stands for the key's default value in ListValuesWithData.
inline constexpr wchar_t kDefaultValueLabel[] = L"(標準)";

// Adds the names of the key's direct subkeys in the registry's order.
std::int32_t ListSubkeys(const Services& services, RootKey root, const std::wstring& path,
                         ListBox& list);

// Adds the names of the key's values in the registry's order; a default value that is
// set shows as the empty name where the registry reports it.
std::int32_t ListValueNames(const Services& services, RootKey root, const std::wstring& path,
                            ListBox& list);

// Sets names to the key's value names in the registry's order, each but the last
// followed by a NUL; the empty text when there is none. When the key cannot be opened,
// names is left as it was. A link opened as itself shows its own SymbolicLinkValue.
std::int32_t JoinValueNames(const Services& services, RootKey root, const std::wstring& path,
                            std::wstring& names, LinkRule rule = LinkRule::Follow);

// Adds one line per value, "name = data": the default value named "(標準)"; a REG_SZ's
// text up to its first NUL in double quotes; a REG_DWORD as FormatDwordText; a
// REG_BINARY as lower-case hex pairs separated by spaces; any other type's data as text,
// NULs kept. A value whose data cannot be read gets its line with the data text that
// could be read (empty for REG_BINARY), and the listing ends after it. Then, unless the
// first item of the whole list contains "(標準)", the line "(標準) = """ is inserted at the
// top; it is not counted. A key that cannot be opened adds nothing, not even that line.
std::int32_t ListValuesWithData(const Services& services, RootKey root, const std::wstring& path,
                                ListBox& list);

}  // namespace tolvex
