// A value of the current user's registry set for as long as the holder lives, as the
// display settings that a test runs the program under (its dpi, Wine's own title bar).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace tolvex::e2e {

class ScopedUserSetting {
public:
    ScopedUserSetting(const std::wstring& key, const std::wstring& name, DWORD type,
                      const std::vector<BYTE>& data);
    ScopedUserSetting(const ScopedUserSetting&) = delete;
    ScopedUserSetting& operator=(const ScopedUserSetting&) = delete;
    ~ScopedUserSetting();

private:
    struct Value {
        DWORD type;
        std::vector<BYTE> data;
    };
    std::wstring key_;
    std::wstring name_;
    std::optional<Value> before_;
};

// The dialogs started while it lives are shown at the dpi.
class ScopedDpi {
public:
    explicit ScopedDpi(DWORD dpi);

private:
    ScopedUserSetting setting_;
};

// Wine draws the windows' title bars and borders itself, as there is no window manager
// on the test display to draw them.
class ScopedOwnTitleBars {
public:
    ScopedOwnTitleBars();

private:
    ScopedUserSetting setting_;
};

}  // namespace tolvex::e2e
