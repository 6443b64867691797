#include "dialog/shortened_path.h"

namespace tolvex {
namespace {

constexpr const wchar_t* kEllipsis = L"...";
constexpr std::size_t kEllipsisChars = 3;

bool IsSecondOfPair(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The length of the root: "\\server\share\" of a network path, else up to and with the
// first backslash.
std::size_t RootLength(const std::wstring& path) {
    std::size_t separator = path.find(L'\\');
    if (path.starts_with(L"\\\\")) {
        separator = path.find(L'\\', 2);
        if (separator != std::wstring::npos) separator = path.find(L'\\', separator + 1);
    }
    return separator == std::wstring::npos ? 0 : separator + 1;
}

// The path's first and last characters around the ellipsis.
std::wstring CutInTheMiddle(const std::wstring& path, std::size_t maxChars) {
    const std::size_t room = maxChars > kEllipsisChars ? maxChars - kEllipsisChars : 0;
    std::size_t headEnd = room / 2;
    std::size_t tailStart = path.size() - (room - headEnd);
    if (headEnd > 0 && IsSecondOfPair(path[headEnd])) --headEnd;
    if (tailStart < path.size() && IsSecondOfPair(path[tailStart])) ++tailStart;
    return path.substr(0, headEnd) + kEllipsis + path.substr(tailStart);
}

}  // namespace

std::wstring ShortenedPath(const std::wstring& path, std::size_t maxChars) {
    if (path.size() <= maxChars) return path;
    const std::size_t root = RootLength(path);
    // The longest run of last folders, from a backslash on, that fits behind the root.
    for (std::size_t at = path.find(L'\\', root); root > 0 && at != std::wstring::npos;
         at = path.find(L'\\', at + 1)) {
        if (root + kEllipsisChars + (path.size() - at) <= maxChars) {
            return path.substr(0, root) + kEllipsis + path.substr(at);
        }
    }
    return CutInTheMiddle(path, maxChars);
}

}  // namespace tolvex
