// A folder of its own for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace tolvex::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as the modules name it: backslashes between names on every system.
    std::wstring ModulePath() const;
    // Writes a file of raw bytes into the folder.
    void WriteFile(const std::wstring& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace tolvex::testing
