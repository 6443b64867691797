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
    // A path below the folder, named with backslashes between names, in any characters.
    std::filesystem::path Below(const std::wstring& relative) const;
    // Creates the folder below this one, with the folders on its way; returns it as the
    // modules name it.
    std::wstring MakeFolder(const std::wstring& relative) const;
    // Writes a file of raw bytes into the folder, or below it.
    void WriteFile(const std::wstring& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace tolvex::testing
