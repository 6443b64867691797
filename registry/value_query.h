// Reading the data of one value of an open key, and enumerating the names of an open
// key's subkeys or values: the steps the value operations share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace tolvex {

struct WholeValue {
    ErrorCode error = kErrorSuccess;
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
};

// The type and all the data of the value, whatever its size: asks for the size, then
// reads, and asks again when the value grew in between. error is the failure of the
// last query, or kErrorMoreData when the value kept growing.
WholeValue QueryWholeValue(PathRegistry& registry, KeyHandle key, const std::string& ansiName);

// Given each name in ANSI bytes; false ends the enumeration after this entry.
using NameVisitor = std::function<bool(const std::string& ansiName)>;

// Visits the names of the key's subkeys in the registry's order, up to the first index
// that the registry cannot give. After every 50th name the toolkit processes its
// messages once. Returns the number of names visited.
std::int64_t ForEachSubkeyName(const Services& services, KeyHandle key, const NameVisitor& visit);

// As ForEachSubkeyName, over the names of the key's values; the default value has the
// empty name. Every name the registry can hold is given whole.
std::int64_t ForEachValueName(const Services& services, KeyHandle key, const NameVisitor& visit);

// The result of a listing of count entries: count - 1, so -1 for none.
std::int32_t ListingResult(std::int64_t count);

}  // namespace tolvex
