// Whole files and folder listings for the tests: the bytes of a file as they are, and the
// names of the files in a folder.
#pragma once

#include <string>
#include <vector>

namespace tolvex::e2e {

// The bytes of a file; empty when it cannot be read.
std::string ReadBytes(const std::wstring& path);
// Writes the bytes as the whole content of the file; throws when it cannot be made.
void WriteBytes(const std::wstring& path, const std::string& bytes);
// The names of the files in the folder, not of its folders, in name order.
std::vector<std::wstring> FileNames(const std::wstring& folder);

}  // namespace tolvex::e2e
