/*
 * Copies the staged program files into a fresh temporary folder and deletes the whole tree when
 * the holder goes. The constructor makes the root and fills it, and the destructor removes it with
 * everything below. root_ stays fixed, while path_ starts equal to it and follows MoveInto, so the
 * file methods act in path_ whereas MoveInto and StageCopyIn build their folders from root_.
 * Failures while making, copying or moving throw; removal ignores errors.
 */
#include "tests/e2e/driver/staged_folder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/win32/scoped_win32.h"
#include "tests/e2e/driver/file_bytes.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

const wchar_t* const kStagedFiles[] = {L"Install.exe", L"Tolvex.Dll", L"Install.ini",
                                       L"Tolvex.hlp"};

// Cuts the module path before its last backslash, so "C:\t\a.exe" gives "C:\t" and callers add
// their own separator.
std::wstring ExecutableFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    folder.resize(folder.find_last_of(L'\\'));
    return folder;
}

// The process id keeps test processes that run side by side apart, and the counter keeps the
// folders of one process apart.
std::wstring NewTemporaryFolder(const std::wstring& suffix) {
    static int counter = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    for (;;) {
        std::wstring path = std::wstring(temp) + L"tolvex-e2e-" +
                            std::to_wstring(GetCurrentProcessId()) + L"-" +
                            std::to_wstring(++counter) + suffix;
        if (CreateDirectoryW(path.c_str(), nullptr)) return path;
        // Only a name already taken is worth another number; any other error would repeat forever.
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            throw std::runtime_error("cannot create a temporary folder");
        }
    }
}

void RemoveTree(const std::wstring& folder);

// Removes the folder's files and folders, and the search of them with them, so that the
// folder itself can go.
void RemoveContents(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    const ScopedFind search(FindFirstFileW((folder + L"\\*").c_str(), &entry));
    if (search) {
        do {
            const std::wstring name = entry.cFileName;
            // Following these two entries would lead the removal back into the same folder and up
            // into its parent.
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                // DeleteFileW refuses a read-only file, so the attributes are cleared first.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search.Get(), &entry));
    }
}

void RemoveTree(const std::wstring& folder) {
    RemoveContents(folder);
    RemoveDirectoryW(folder.c_str());
}

// Makes the folder below the base and every folder on its way; returns it.
std::wstring MakeFolders(const std::wstring& base, const std::wstring& subfolder) {
    std::wstring folder = base;
    std::size_t start = 0;
    while (start <= subfolder.size()) {
        // Without a further backslash, find gives npos and min turns it into the size, so the last
        // name is taken too. For "a\b" the rounds take "a" (0 to 1) and "b" (2 to 3), then start
        // is 4, past the size 3, and the loop ends.
        const std::size_t end = std::min(subfolder.find(L'\\', start), subfolder.size());
        folder += L"\\" + subfolder.substr(start, end - start);
        if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            throw std::runtime_error("cannot create a folder below the staged one");
        }
        start = end + 1;
    }
    return folder;
}

// Overwrites files of the same name and stops at the first that cannot be copied, leaving the
// earlier ones for the caller to clear away.
bool CopyStage(const std::wstring& folder) {
    for (const wchar_t* name : kStagedFiles) {
        const std::wstring source = StageDirectory() + L"\\" + name;
        if (!CopyFileW(source.c_str(), (folder + L"\\" + name).c_str(), FALSE)) return false;
    }
    return true;
}

}  // namespace

std::wstring StageDirectory() { return ExecutableFolder() + L"\\" TOLVEX_STAGE_FROM_TESTS; }

std::wstring TestsDirectory() { return ExecutableFolder(); }

StagedFolder::StagedFolder(const std::wstring& suffix)
    : root_(NewTemporaryFolder(suffix)), path_(root_) {
    if (!CopyStage(path_)) {
        // The destructor does not run when the constructor throws, so the folder has to be removed
        // here.
        RemoveTree(root_);
        throw std::runtime_error("the stage lacks a file; build the stage target");
    }
}

StagedFolder::~StagedFolder() { RemoveTree(root_); }

void StagedFolder::MoveInto(const std::wstring& subfolder) {
    const std::wstring target = MakeFolders(root_, subfolder);
    for (const std::wstring& name : FileNames(path_)) {
        if (!MoveFileW(FilePath(name).c_str(), (target + L'\\').append(name).c_str())) {
            throw std::runtime_error("cannot move a staged file");
        }
    }
    // Changed only after the last move, because FilePath builds the source names from path_.
    path_ = target;
}

// Leaves path_ alone: the holder's file methods keep working on the first copy.
std::wstring StagedFolder::StageCopyIn(const std::wstring& subfolder) const {
    std::wstring folder = MakeFolders(root_, subfolder);
    if (!CopyStage(folder)) throw std::runtime_error("cannot copy the stage");
    return folder;
}

void StagedFolder::MakeFolder(const std::wstring& name) const { MakeFolders(path_, name); }

void StagedFolder::Remove(const std::wstring& name) const { DeleteFileW(FilePath(name).c_str()); }

void StagedFolder::Rename(const std::wstring& from, const std::wstring& to) const {
    MoveFileW(FilePath(from).c_str(), FilePath(to).c_str());
}

void StagedFolder::Write(const std::wstring& name, const std::string& bytes) const {
    WriteBytes(FilePath(name), bytes);
}

// Is true for a folder of that name as well, since folders have attributes too.
bool StagedFolder::Exists(const std::wstring& name) const {
    return GetFileAttributesW(FilePath(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string StagedFolder::Read(const std::wstring& name) const { return ReadBytes(FilePath(name)); }

}  // namespace tolvex::e2e
