// The running executable: its folder and name from the module's path, its version
// from the version resource.
#pragma once

#include <string>

#include "platform/application.h"

#include <windows.h>

namespace tolvex {

class Win32Application final : public Application {
public:
    Win32Application();

    std::wstring Folder() const override { return folder_; }
    std::wstring ExeBaseName() const override { return baseName_; }
    std::wstring Title() const override { return L"Install"; }
    AppVersion Version() const override { return version_; }
    void SetHelpFile(const std::wstring& path) override { helpFile_ = path; }
    std::wstring HelpFile() const override { return helpFile_; }

private:
    std::wstring folder_;
    std::wstring baseName_;
    AppVersion version_;
    std::wstring helpFile_;
};

// The folder of a file's path, with a trailing backslash only for a drive's root.
std::wstring FolderOfPath(const std::wstring& path);
// The file name of a path without its extension.
std::wstring BaseNameOfPath(const std::wstring& path);
// The file version of the module's version resource; zeros when it has none.
AppVersion ModuleVersion(HMODULE module);

}  // namespace tolvex
