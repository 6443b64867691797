// The keys that the registry benchmarks build and take down with the platform's own
// calls, under HKEY_CURRENT_USER\Software\TolvexBench. Every key is volatile, so that
// nothing of them outlives the Wine session even when a run is interrupted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvex::bench {

inline constexpr char kBenchKey[] = "Software\\TolvexBench";

// Creates HKEY_CURRENT_USER\path (whose parent must exist) with a tree below it:
// fanOut[0] children, each with fanOut[1] children, and so on. Returns the number of
// keys below path.
std::int64_t BuildTree(const std::string& path, const std::vector<int>& fanOut);
// Whether HKEY_CURRENT_USER\path can be opened.
bool KeyExists(const std::string& path);
// RegDeleteTreeA: removes HKEY_CURRENT_USER\path and everything under it.
bool DeleteTree(const std::string& path);
// The same with RegDeleteTreeW.
bool DeleteTreeWide(const std::wstring& path);
// The number of subkeys that a bare RegEnumKeyA loop over HKEY_CURRENT_USER\path sees.
std::int64_t EnumerateSubkeys(const std::string& path);
// Creates HKEY_CURRENT_USER\path (whose parent must exist) with count values, text,
// number and binary in turn. Returns the number of values made.
std::int64_t BuildValues(const std::string& path, std::int64_t count);
// The number of values that a bare loop of RegEnumValueA for each name and type, and
// RegQueryValueExA for each value's data, reads from HKEY_CURRENT_USER\path.
std::int64_t ReadValuesWithData(const std::string& path);

}  // namespace tolvex::bench
