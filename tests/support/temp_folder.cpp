#include "tests/support/temp_folder.h"

#include <atomic>
#include <fstream>
#include <stdexcept>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace tolvex::testing {
namespace {

long ProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return getpid();
#endif
}

}  // namespace

// Named with the process id and a counter of the process, in the temporary folder that
// tests running side by side share; a name that is taken, as one left by a process that
// had the same id before, gives way to the next.
TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    const std::string prefix = "tolvex-test-" + std::to_string(ProcessId()) + "-";
    do {
        path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(counter++));
    } while (!std::filesystem::create_directory(path_));
}

TempFolder::~TempFolder() {
    // With an error_code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::wstring TempFolder::ModulePath() const {
    std::wstring text = path_.wstring();
    for (wchar_t& c : text) {
        if (c == L'/') c = L'\\';
    }
    return text;
}

std::filesystem::path TempFolder::Below(const std::wstring& relative) const {
    // A wide text converts to a path by the locale where wchar_t holds code points; UTF-32
    // text converts whatever the locale.
    if constexpr (sizeof(wchar_t) == 2) return path_ / relative;
    std::u32string text;
    // Backslashes are no separators on systems with a 32-bit wchar_t, so "a\b" has to become "a/b"
    // to name two levels.
    for (const wchar_t c : relative) text += c == L'\\' ? U'/' : static_cast<char32_t>(c);
    return path_ / std::filesystem::path(text);
}

std::wstring TempFolder::MakeFolder(const std::wstring& relative) const {
    std::filesystem::create_directories(Below(relative));
    return ModulePath() + L"\\" + relative;
}

void TempFolder::WriteFile(const std::wstring& name, const std::string& bytes) const {
    std::ofstream out(Below(name), std::ios::binary);
    out << bytes;
    // The stream does not throw by itself, so a failed open, as when the parent folder is missing,
    // also surfaces here.
    if (!out) throw std::runtime_error("cannot write a test file");
}

}  // namespace tolvex::testing
