/*
 * Gives one test a uniquely named directory under the system's temporary directory for as long as
 * the object lives. The constructor creates it and the destructor deletes the whole tree. In
 * between, MakeFolder and WriteFile turn backslash-separated names into native paths through
 * Below, while ModulePath spells the same place as backslash text.
 */
#include "tests/support/temp_folder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <stdexcept>

namespace tolvex::testing {

TempFolder::TempFolder() {
    // Shared by the objects of the process, so two folders made within one clock tick still get
    // different names.
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("tolvex-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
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
