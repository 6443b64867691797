// Install.exe imports only DLLs that Windows always takes from its own system folder, the
// known DLLs: imports are loaded with the process, before the program can restrict the DLL
// search, so an import found by the default search could come from the program's folder.
#include <algorithm>
#include <cstring>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/driver/staged_folder.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

// The known DLLs of Windows 10 and 11 (HKLM\System\CurrentControlSet\Control\Session
// Manager\KnownDLLs) that a program of this kind may use.
const std::set<std::string> kKnownDlls = {
    "advapi32.dll", "combase.dll", "comdlg32.dll", "gdi32.dll",  "imm32.dll",   "kernel32.dll",
    "msvcrt.dll",   "ole32.dll",   "oleaut32.dll", "rpcrt4.dll", "sechost.dll", "setupapi.dll",
    "shcore.dll",   "shell32.dll", "shlwapi.dll",  "user32.dll", "ws2_32.dll"};

// Gives the whole file as raw bytes, or an empty string if it cannot be opened; PeImage then finds
// no DOS header, so Valid() reports the failure.
std::string ReadFileBytes(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    // Drops the zero fill behind the last byte that was read, so later bounds checks count only
    // bytes from the file.
    bytes.resize(read);
    return bytes;
}

// A 64-bit executable's headers and sections, read from its file.
class PeImage {
public:
    // nt_ is set only when both signatures match and the headers fit in the bytes; every other
    // outcome leaves it null.
    explicit PeImage(std::string bytes) : bytes_(std::move(bytes)) {
        const auto* dos = At<IMAGE_DOS_HEADER>(0);
        if (dos == nullptr || dos->e_magic != IMAGE_DOS_SIGNATURE) return;
        nt_ = At<IMAGE_NT_HEADERS64>(static_cast<std::size_t>(dos->e_lfanew));
        if (nt_ != nullptr && nt_->Signature != IMAGE_NT_SIGNATURE) nt_ = nullptr;
    }

    // Must be true before DllNames is called, which uses nt_ unchecked.
    bool Valid() const { return nt_ != nullptr; }

    // The names of the DLLs in the directory (import or delay import), in lower case.
    std::vector<std::string> DllNames(int directory, std::size_t entrySize,
                                      std::size_t nameOffset) const {
        std::vector<std::string> names;
        const auto& entry = nt_->OptionalHeader.DataDirectory[directory];
        // An image without this directory has address 0 here and gives an empty list.
        if (entry.VirtualAddress == 0) return names;
        // Both tables are arrays of fixed-size entries closed by a zeroed one, so a name address
        // of 0 ends the walk. With 20-byte import descriptors and the name at 12, the names'
        // addresses are read at 12, 32, 52 and so on from the table's start.
        for (std::size_t at = FileOffset(entry.VirtualAddress);; at += entrySize) {
            const auto* nameRva = At<DWORD>(at + nameOffset);
            if (nameRva == nullptr || *nameRva == 0) break;
            names.push_back(Lower(CString(FileOffset(*nameRva))));
        }
        return names;
    }

private:
    template <typename T>
    const T* At(std::size_t offset) const {
        if (offset == kNowhere || offset + sizeof(T) > bytes_.size()) return nullptr;
        return reinterpret_cast<const T*>(bytes_.data() + offset);
    }

    // Import tables hold addresses relative to the loaded image, while bytes_ has the file's
    // layout. The section that covers the address links the two: with VirtualAddress 0x2000 and
    // PointerToRawData 0x600, 0x2010 becomes 0x610.
    std::size_t FileOffset(DWORD rva) const {
        const auto* section = IMAGE_FIRST_SECTION(nt_);
        // The section table's distance from the file's start lets At check that each header lies
        // within the bytes before it is read.
        const auto sections = reinterpret_cast<const char*>(section) - bytes_.data();
        for (int index = 0; index < nt_->FileHeader.NumberOfSections; ++index, ++section) {
            if (At<IMAGE_SECTION_HEADER>(sections + index * sizeof *section) == nullptr) break;
            if (rva >= section->VirtualAddress &&
                rva < section->VirtualAddress + section->Misc.VirtualSize) {
                return rva - section->VirtualAddress + section->PointerToRawData;
            }
        }
        return kNowhere;
    }

    // An offset outside the file, kNowhere included, gives an empty name. It stays in the list and
    // fails the test, as kKnownDlls has no such entry.
    std::string CString(std::size_t offset) const {
        if (offset >= bytes_.size()) return {};
        return std::string(bytes_.c_str() + offset,
                           strnlen(bytes_.c_str() + offset, bytes_.size() - offset));
    }

    static std::string Lower(std::string text) {
        // The cast matters: std::tolower is undefined for negative values, which a plain char may
        // hold.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
    std::string bytes_;
    // Points into bytes_, which therefore must not change after construction.
    const IMAGE_NT_HEADERS64* nt_ = nullptr;
};

TEST(InstallImports, AreKnownDllsOnly) {
    const PeImage image(ReadFileBytes(StageDirectory() + L"\\Install.exe"));
    ASSERT_TRUE(image.Valid()) << "the stage lacks Install.exe";

    const auto imports =
        image.DllNames(IMAGE_DIRECTORY_ENTRY_IMPORT, sizeof(IMAGE_IMPORT_DESCRIPTOR),
                       offsetof(IMAGE_IMPORT_DESCRIPTOR, Name));
    // An empty list would pass the loop below without a check, so one import that must be there
    // proves that the table was read.
    EXPECT_TRUE(std::count(imports.begin(), imports.end(), "kernel32.dll"))
        << "the import directory was not read";
    for (const std::string& dll : imports) {
        EXPECT_TRUE(kKnownDlls.contains(dll)) << dll << " is imported but no known DLL";
    }
    // Delay imports are loaded at the first call instead of at process start, and sit in a
    // directory of their own. This list may be empty.
    const auto delayed =
        image.DllNames(IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT, sizeof(IMAGE_DELAYLOAD_DESCRIPTOR),
                       offsetof(IMAGE_DELAYLOAD_DESCRIPTOR, DllNameRVA));
    for (const std::string& dll : delayed) {
        EXPECT_TRUE(kKnownDlls.contains(dll)) << dll << " is delay-loaded but no known DLL";
    }
}

}  // namespace
}  // namespace tolvex::e2e
