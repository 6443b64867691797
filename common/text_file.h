// Whole text files in the ANSI code page.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/services.h"

namespace tolvex {

// A file that could not be opened, read or written, with the platform's error code and
// the path as the caller gave it.
class FileError : public std::runtime_error {
public:
    FileError(ErrorCode code, std::wstring path);

    ErrorCode code() const { return code_; }
    const std::wstring& path() const { return path_; }

private:
    ErrorCode code_;
    std::wstring path_;
};

// Creates or empties the file and writes the text in the ANSI code page, with no line
// end added behind it. Throws FileError when the file cannot be written.
void WriteTextFile(const Services& services, const std::wstring& path, const std::wstring& text);

// The file's lines, read from the ANSI code page and joined by CR LF, with no line end
// behind the last one. A line ends at CR LF or at a lone CR; an LF alone stays in the
// line. So an empty file and a file of one line end give the empty text. Throws
// FileError when the file cannot be read.
std::wstring ReadTextFile(const Services& services, const std::wstring& path);

}  // namespace tolvex
