// Planted in a program's folder as uxtheme.dll: when a process loads it, it appends its own
// path, one line, to the file that TOLVEX_PLANTED_MARKER names, and refuses to load.
#include <string>

#include <windows.h>

namespace {

std::wstring MarkerPath() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"TOLVEX_PLANTED_MARKER", path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(path, length) : std::wstring();
}

void RecordLoad(HMODULE self) {
    const std::wstring marker = MarkerPath();
    if (marker.empty()) return;
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(self, path, MAX_PATH);
    const std::string line = std::string(path, length) + "\n";
    HANDLE file = CreateFileW(marker.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

// Failing the attach keeps the process from calling into a DLL that exports nothing.
BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    RecordLoad(self);
    return FALSE;
}
