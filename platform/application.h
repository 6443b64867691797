// What the modules use of the running application.
#pragma once

#include <string>

namespace tolvex {

struct AppVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

class Application {
public:
    virtual ~Application() = default;

    // The folder of the running executable, with a trailing backslash only for a
    // drive's root folder.
    virtual std::wstring Folder() const = 0;
    // The executable's file name without its extension.
    virtual std::wstring ExeBaseName() const = 0;
    // The application's title, shown by message boxes.
    virtual std::wstring Title() const = 0;
    virtual AppVersion Version() const = 0;
    // The help file that F1 and help buttons open.
    virtual void SetHelpFile(const std::wstring& path) = 0;
    virtual std::wstring HelpFile() const = 0;
};

}  // namespace tolvex
