/*
 * Takes a snapshot of the registry through regedit and turns it into sorted maps that can be
 * compared. ExportWholeRegistry has regedit write a temporary file, ReadAndDelete loads and
 * removes it, and ParseRegistryExport cuts the text into lines and files each value under the key
 * line above it. ChangedKeys then walks two such snapshots side by side. Data stays in its
 * exported spelling, so a comparison is one of text.
 */
#include "tests/e2e/driver/registry_export.h"

#include <stdexcept>

#include "platform/win32/scoped_win32.h"
#include "tests/e2e/driver/run_program.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

// GetTempFileNameW with 0 also creates the file, so the name is taken before regedit writes to it.
std::wstring TemporaryFile() {
    wchar_t folder[MAX_PATH];
    wchar_t file[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    if (GetTempFileNameW(folder, L"reg", 0, file) == 0) {
        throw std::runtime_error("cannot create a temporary file for the export");
    }
    return file;
}

// The file's UTF-16LE text without its byte-order mark; the file is deleted.
std::wstring ReadAndDelete(const std::wstring& path) {
    std::wstring text;
    if (const ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        file) {
        text.resize(GetFileSize(file.Get(), nullptr) / sizeof(wchar_t));
        DWORD read = 0;
        ReadFile(file.Get(), text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &read,
                 nullptr);
        text.resize(read / sizeof(wchar_t));
    }
    // The handle shares reading only, so it must be closed before the delete; its scope ended with
    // the if.
    DeleteFileW(path.c_str());
    if (!text.empty() && text.front() == L'\xFEFF') text.erase(0, 1);
    if (text.empty()) throw std::runtime_error("regedit wrote no export");
    return text;
}

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Splits '"name"=data' or '@=data' into the name (quotes and escapes kept) and the data.
std::pair<std::wstring, std::wstring> SplitValue(const std::wstring& line) {
    if (line.front() == L'@') return {L"@", line.substr(std::min<std::size_t>(2, line.size()))};
    // An escape takes two characters, so an escaped quote does not end the name: "a\"b"=1 stops at
    // index 5 and gives a\"b and 1.
    std::size_t end = 1;
    while (end < line.size() && line[end] != L'"') end += line[end] == L'\\' ? 2 : 1;
    const std::size_t dataStart = std::min(end + 2, line.size());
    return {line.substr(1, std::min(end, line.size()) - 1), line.substr(dataStart)};
}

bool IsKeyLine(const std::wstring& line) {
    return line.size() >= 2 && line.front() == L'[' && line.back() == L']';
}

}  // namespace

RegistryExport ExportWholeRegistry() {
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring file = TemporaryFile();
    if (RunAndWait(L"\"" + std::wstring(windows) + L"\\regedit.exe\" /E \"" + file + L"\"") != 0) {
        throw std::runtime_error("regedit /E failed");
    }
    return ParseRegistryExport(ReadAndDelete(file));
}

RegistryExport ParseRegistryExport(const std::wstring& text) {
    RegistryExport keys;
    ExportedValues* values = nullptr;
    std::wstring* data = nullptr;  // the value that a continued or broken line extends
    // Until the first key line both pointers are null, so the format's heading line matches no
    // branch and is dropped.
    for (const std::wstring& line : Lines(text)) {
        if (line.empty()) {
            data = nullptr;
        } else if (IsKeyLine(line)) {
            values = &keys[line.substr(1, line.size() - 2)];
            data = nullptr;
        } else if (values != nullptr && (line.front() == L'"' || line.front() == L'@')) {
            auto [name, rest] = SplitValue(line);
            // Map nodes do not move, so this pointer stays good while more keys and values are
            // added.
            data = &((*values)[name] = std::move(rest));
        } else if (data != nullptr) {
            *data += L'\n' + line;
        }
    }
    return keys;
}

std::vector<std::wstring> ChangedKeys(const RegistryExport& before, const RegistryExport& after) {
    std::vector<std::wstring> changed;
    auto old = before.begin();
    auto now = after.begin();
    // Both maps are sorted by path, so the smaller front key is missing from the other side. With
    // keys A, B before and B, C after, A and C are reported, and B only if its values differ.
    while (old != before.end() || now != after.end()) {
        if (now == after.end() || (old != before.end() && old->first < now->first)) {
            changed.push_back((old++)->first);
        } else if (old == before.end() || now->first < old->first) {
            changed.push_back((now++)->first);
        } else {
            if (old->second != now->second) changed.push_back(old->first);
            ++old;
            ++now;
        }
    }
    return changed;
}

}  // namespace tolvex::e2e
