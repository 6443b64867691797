// The frame of the package tests: the folder that the release package was unpacked
// into, the repository's texts, and the program started from that folder with no
// command keys in the registry before and after.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/file_bytes.h"

namespace tolvex::e2e {

// The unpacked package's folder as a full path, without a trailing backslash.
std::wstring UnpackedFolder();
// A file beside the unpacked folder, outside the package.
std::wstring BesideUnpackedFolder(const std::wstring& name);
// A file of the repository, by its path from the top with backslashes (docs\user-guide.md).
std::wstring SourceFile(const std::wstring& path);
// The folder of the Windows Installer packages that the tests built.
std::wstring MsiFolder();

// UTF-8 text as Unicode; empty when the bytes are not valid UTF-8.
std::wstring FromUtf8(const std::string& bytes);

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveAllCommandKeys(); }
    void TearDown() override {
        process_.reset();
        RemoveAllCommandKeys();
    }

    // Starts the unpacked Install.exe and waits for its dialog; fails if none comes up.
    DialogDriver StartDialog();

    std::unique_ptr<InstallProcess> process_;
};

// True when neither key of any of the five commands exists.
bool NoCommandKeyLeft();

}  // namespace tolvex::e2e
