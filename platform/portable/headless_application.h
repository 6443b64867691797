// The running application as a test sets it up.
#pragma once

#include <string>

#include "platform/application.h"

namespace tolvex {

// Answers its queries from public fields, so a value changed by a test shows at the next call.
// SetHelpFile and HelpFile share one field, which is empty until a path is set.
class HeadlessApplication final : public Application {
public:
    std::wstring Folder() const override { return folder; }
    std::wstring ExeBaseName() const override { return exeBaseName; }
    std::wstring Title() const override { return title; }
    AppVersion Version() const override { return version; }
    void SetHelpFile(const std::wstring& path) override { helpFile = path; }
    std::wstring HelpFile() const override { return helpFile; }

    std::wstring folder = L"C:\\Tools";
    std::wstring exeBaseName = L"Install";
    std::wstring title = L"Install";
    AppVersion version{1, 0, 0};
    std::wstring helpFile;
};

}  // namespace tolvex
