/*
 * Converts between wide text and ANSI bytes around whole-file reads and writes, and turns any
 * error code other than success into a FileError. Writing passes the text's line ends through as
 * they are, while reading rebuilds them, so a text with a final line end does not come back
 * identical.
 */
#include "common/text_file.h"

#include <utility>

namespace tolvex {
namespace {

constexpr wchar_t kLineEnd[] = L"\r\n";

// The file's lines, each followed by CR LF, whatever line ends the file used.
std::wstring LinesWithLineEnds(const std::wstring& content) {
    std::wstring lines;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t cr = content.find(L'\r', start);
        lines.append(content, start, cr == std::wstring::npos ? std::wstring::npos : cr - start);
        lines += kLineEnd;
        if (cr == std::wstring::npos) break;
        start = cr + 1;
        // Takes the LF of a CR LF pair along with its CR, so that it does not begin the next line.
        if (start < content.size() && content[start] == L'\n') ++start;
    }
    return lines;
}

}  // namespace

FileError::FileError(ErrorCode code, std::wstring path)
    : std::runtime_error("file error " + std::to_string(code)),
      code_(code),
      path_(std::move(path)) {}

void WriteTextFile(const Services& services, const std::wstring& path, const std::wstring& text) {
    const ErrorCode error =
        services.files.WriteAll(services.ansi.ToAnsi(path), services.ansi.ToAnsi(text));
    if (error != kErrorSuccess) throw FileError(error, path);
}

std::wstring ReadTextFile(const Services& services, const std::wstring& path) {
    std::string bytes;
    const ErrorCode error = services.files.ReadAll(services.ansi.ToAnsi(path), bytes);
    if (error != kErrorSuccess) throw FileError(error, path);
    std::wstring text = LinesWithLineEnds(services.ansi.FromAnsi(bytes));
    // Every line from LinesWithLineEnds ends in two characters, so only the last CR LF goes: "a",
    // CR LF, CR LF is read as "a", CR LF.
    if (!text.empty()) text.resize(text.size() - 2);
    return text;
}

}  // namespace tolvex
