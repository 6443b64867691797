// The files of the program's folder that start-up names.
#pragma once

namespace tolvex {

// The companion program that the commands run.
inline constexpr const wchar_t* kCompanionFile = L"Tolvex.Dll";
// The settings file that start-up requires, whatever the program is called.
inline constexpr const wchar_t* kRequiredSettingsFile = L"Install.ini";
inline constexpr const wchar_t* kHelpFile = L"Tolvex.hlp";

}  // namespace tolvex
