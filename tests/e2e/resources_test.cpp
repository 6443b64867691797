// The resources of the staged Install.exe: its version, its icon images and its
// manifest.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "install_version.h"
#include "platform/win32/win32_application.h"
#include "tests/e2e/driver/staged_folder.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

// The staged executable loaded for its resources only.
class ExecutableResources {
public:
    // Loading as a data file and image resource runs no code of the executable and resolves none
    // of its imports. When the load fails, module_ stays null.
    explicit ExecutableResources(const std::wstring& path = StageDirectory() + L"\\Install.exe")
        : module_(LoadLibraryExW(path.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    // The object owns the module handle and frees it in its destructor, so a copy would free it
    // twice.
    ExecutableResources(const ExecutableResources&) = delete;
    ExecutableResources& operator=(const ExecutableResources&) = delete;
    ~ExecutableResources() {
        if (module_ != nullptr) FreeLibrary(module_);
    }

    HMODULE Module() const { return module_; }
    // Returns a copy of the resource, so the result stays usable after the module is freed, even
    // when the object is a temporary. A resource that is not found gives an empty string.
    std::string Bytes(LPCWSTR name, LPCWSTR type) const {
        HRSRC resource = FindResourceW(module_, name, type);
        if (resource == nullptr) return {};
        const char* data = static_cast<const char*>(LockResource(LoadResource(module_, resource)));
        return std::string(data, SizeofResource(module_, resource));
    }

private:
    HMODULE module_;
};

// The version block as the file properties read it: the four numbers and one text.
struct FileVersion {
    // Each DWORD packs two 16-bit version numbers, the more significant one in its high word. The
    // zeros remain when the block cannot be read.
    DWORD fileMS = 0, fileLS = 0, productMS = 0, productLS = 0;
    std::wstring productText;
    std::wstring fileText;
};

// Reads the whole version block into a buffer and copies the numbers and texts out of it. A file
// without a readable block gives zeros and empty texts instead of an error.
FileVersion ReadFileVersion(const std::wstring& path) {
    std::string block(GetFileVersionInfoSizeW(path.c_str(), nullptr), '\0');
    FileVersion version;
    if (block.empty() ||
        !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data())) {
        return version;
    }
    void* data = nullptr;
    UINT size = 0;
    // The backslash asks for the root block, the fixed numeric part. The pointer that comes back
    // leads into block, so the values are copied out before the function returns.
    if (VerQueryValueW(block.data(), L"\\", &data, &size) && size >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* info = static_cast<const VS_FIXEDFILEINFO*>(data);
        version.fileMS = info->dwFileVersionMS;
        version.fileLS = info->dwFileVersionLS;
        version.productMS = info->dwProductVersionMS;
        version.productLS = info->dwProductVersionLS;
    }
    const auto text = [&](const wchar_t* name) {
        // The eight hex digits pick the string table by language and code page: 0411 is Japanese,
        // 04B0 is 1200 for Unicode. Texts stored under another pair are not found and come back
        // empty.
        const std::wstring query = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
        return VerQueryValueW(block.data(), query.c_str(), &data, &size) && size > 0
                   ? std::wstring(static_cast<const wchar_t*>(data))
                   : std::wstring();
    };
    version.fileText = text(L"FileVersion");
    version.productText = text(L"ProductVersion");
    return version;
}

TEST(InstallResourcesTest, VersionIsTheProjectsVersion) {
    const FileVersion version = ReadFileVersion(StageDirectory() + L"\\Install.exe");
    // MAKELONG takes the low word first, so minor comes before major. For a version 2.3.4, high is
    // 0x00020003 and low is 0x00040000, with zero as the fourth number.
    const DWORD high = MAKELONG(TOLVEX_VERSION_MINOR, TOLVEX_VERSION_MAJOR);
    const DWORD low = MAKELONG(0, TOLVEX_VERSION_PATCH);
    EXPECT_EQ(version.fileMS, high);
    EXPECT_EQ(version.fileLS, low);
    EXPECT_EQ(version.productMS, high);
    EXPECT_EQ(version.productLS, low);
    // The empty wide literal in front turns the narrow text of the macro into a wide one when the
    // compiler joins them.
    const std::wstring text = L"" TOLVEX_VERSION_TEXT;
    EXPECT_EQ(version.fileText, text);
    EXPECT_EQ(version.productText, text);

    const ExecutableResources exe;
    ASSERT_NE(exe.Module(), nullptr);
    const AppVersion app = ModuleVersion(exe.Module());
    EXPECT_EQ(app.major, TOLVEX_VERSION_MAJOR);
    EXPECT_EQ(app.minor, TOLVEX_VERSION_MINOR);
    const std::string info = exe.Bytes(MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    // The block stores its texts as UTF-16, so the wide text is searched for as raw bytes. Its
    // terminating null is left out, which lets it match inside a longer text too.
    const auto contains = [&](const std::wstring& text) {
        const std::string bytes(reinterpret_cast<const char*>(text.c_str()),
                                text.size() * sizeof(wchar_t));
        return info.find(bytes) != std::string::npos;
    };
    EXPECT_TRUE(contains(L"Tolvex"));
    EXPECT_TRUE(contains(L"Install.exe"));
    EXPECT_TRUE(contains(L"Copyright (c) 2026 The Tolvex authors. MIT License."));
    const std::string manifest = exe.Bytes(MAKEINTRESOURCEW(1), RT_MANIFEST);
    EXPECT_NE(manifest.find("version=\"" TOLVEX_VERSION_TEXT ".0\""), std::string::npos);
}

// The last parameter carries the address of the caller's vector. Returning TRUE keeps the
// enumeration going, so that a second language is seen as well.
BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages) {
    reinterpret_cast<std::vector<WORD>*>(languages)->push_back(language);
    return TRUE;
}

// The enumeration finishes before the call returns, so handing it the address of a local vector
// works. A resource that does not exist leaves the list empty.
std::vector<WORD> ResourceLanguages(HMODULE module, LPCWSTR type, LPCWSTR name) {
    std::vector<WORD> languages;
    EnumResourceLanguagesW(module, type, name, AddLanguage, reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

// Every resource is Japanese, and only Japanese: the version, the icon and the manifest
// that Explorer and the file properties show.
TEST(InstallResourcesTest, ResourcesAreInJapanese) {
    const ExecutableResources exe;
    const std::vector<WORD> japanese = {MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)};
    for (const auto& [name, type] : {std::pair{MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION},
                                     std::pair{MAKEINTRESOURCEW(1), RT_GROUP_ICON},
                                     std::pair{MAKEINTRESOURCEW(1), RT_MANIFEST}}) {
        // Comparing whole lists fails on a missing resource as well as on an extra language beside
        // Japanese. The type is printed as a number because it is an integer in a pointer's place,
        // not a readable string.
        EXPECT_EQ(ResourceLanguages(exe.Module(), type, name), japanese)
            << reinterpret_cast<std::uintptr_t>(type);
    }
}

TEST(InstallResourcesTest, IconHasTheFiveSizesOfExplorerIn32BitColour) {
    const ExecutableResources exe;
    const std::string group = exe.Bytes(MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    ASSERT_GE(group.size(), 6u);
    // The header is three 16-bit fields with the count last, and this reads the low byte of the
    // count. The size check below ties it to the data: five images need 6 + 5 * 14 = 76 bytes.
    const int count = static_cast<unsigned char>(group[4]);
    ASSERT_EQ(group.size(), 6u + static_cast<std::size_t>(count) * 14);
    std::vector<int> widths;
    for (int index = 0; index < count; ++index) {
        // GRPICONDIRENTRY: width (0 for 256), height, colour count, reserved, planes,
        // bit count, ...
        const std::size_t entry = 6 + static_cast<std::size_t>(index) * 14;
        const int width = static_cast<unsigned char>(group[entry]);
        widths.push_back(width == 0 ? 256 : width);
        // Four single bytes and the two bytes of planes come first, so the low byte of the bit
        // count is at offset 6 of the entry.
        EXPECT_EQ(static_cast<unsigned char>(group[entry + 6]), 32) << widths.back();
    }
    // The order counts too: the group has to list its images from the smallest to the largest.
    EXPECT_EQ(widths, (std::vector<int>{16, 24, 32, 48, 256}));
}

TEST(InstallResourcesTest, ManifestAsksForVisualStylesPerMonitorDpiAndTheHighestRights) {
    const ExecutableResources exe;
    const std::string manifest = exe.Bytes(MAKEINTRESOURCEW(1), RT_MANIFEST);
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    // Per-monitor awareness where Windows knows it, with its first form as the fallback of
    // Windows 10 before 1703, and the older switch for systems without dpiAwareness.
    EXPECT_NE(manifest.find(">PerMonitorV2,PerMonitor</dpiAwareness>"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    // An administrator is asked for consent; a standard user starts with his own rights.
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"highestAvailable\""),
              std::string::npos);
    EXPECT_EQ(manifest.find("requireAdministrator"), std::string::npos);
}

// UTF-8 as the process's code page, which Windows 10 1903 and later grant; the copy for the
// tests of older systems has the same manifest without that line.
TEST(InstallResourcesTest, ManifestAsksForUtf8AsTheCodePage) {
    // The indentation and the line feed belong to the text, so that erasing it takes out the whole
    // line and leaves no blank one.
    const std::string request =
        "      <activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">"
        "UTF-8</activeCodePage>\n";
    std::string shipped = ExecutableResources().Bytes(MAKEINTRESOURCEW(1), RT_MANIFEST);
    const std::size_t at = shipped.find(request);
    // This has to stop the test, because erase throws when it is given npos as its position.
    ASSERT_NE(at, std::string::npos) << shipped;
    const std::string legacy =
        ExecutableResources(TestsDirectory() + L"\\" TOLVEX_LEGACY_INSTALL_EXE)
            .Bytes(MAKEINTRESOURCEW(1), RT_MANIFEST);
    // erase returns the shortened string, so everything but the one line has to match byte for
    // byte.
    EXPECT_EQ(legacy, shipped.erase(at, request.size()));
}

}  // namespace
}  // namespace tolvex::e2e
