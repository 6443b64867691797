// A temporary folder holding a copy of the staged program and its files, removed with
// everything in it when the holder goes.
#pragma once

#include <string>

namespace tolvex::e2e {

class StagedFolder {
public:
    // Copies Install.exe, Tolvex.Dll, Install.ini and Tolvex.hlp from the build's stage
    // into a new folder whose name ends with the suffix.
    explicit StagedFolder(const std::wstring& suffix = L"");
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;
    ~StagedFolder();

    // The folder, without a trailing backslash.
    const std::wstring& Path() const { return path_; }
    // Moves the folder's files into a folder below the first one, made with the folders on
    // its way (names separated by backslashes); Path() is that folder from then on.
    void MoveInto(const std::wstring& subfolder);
    // Copies the stage into another folder below the first one; returns that folder.
    std::wstring StageCopyIn(const std::wstring& subfolder) const;
    // Makes a folder of that name in the folder.
    void MakeFolder(const std::wstring& name) const;
    std::wstring FilePath(const std::wstring& name) const { return path_ + L"\\" + name; }
    void Remove(const std::wstring& name) const;
    void Rename(const std::wstring& from, const std::wstring& to) const;
    // Writes the bytes as the whole content of the file.
    void Write(const std::wstring& name, const std::string& bytes) const;
    bool Exists(const std::wstring& name) const;
    // The content of a file, empty when it cannot be read.
    std::string Read(const std::wstring& name) const;

private:
    // The temporary folder, which holds everything the holder made.
    std::wstring root_;
    std::wstring path_;
};

// The folder the build stages the program in.
std::wstring StageDirectory();
// The folder of the running test executable.
std::wstring TestsDirectory();

}  // namespace tolvex::e2e
