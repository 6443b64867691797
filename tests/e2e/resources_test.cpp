// The resources of the staged Install.exe: its version, its icon images and its
// manifest.
#include <string>

#include <gtest/gtest.h>

#include "platform/win32/win32_application.h"
#include "tests/e2e/driver/staged_folder.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

// The staged executable loaded for its resources only.
class ExecutableResources {
public:
    ExecutableResources()
        : module_(LoadLibraryExW((StageDirectory() + L"\\Install.exe").c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ExecutableResources(const ExecutableResources&) = delete;
    ExecutableResources& operator=(const ExecutableResources&) = delete;
    ~ExecutableResources() {
        if (module_ != nullptr) FreeLibrary(module_);
    }

    HMODULE Module() const { return module_; }
    std::string Bytes(LPCWSTR name, LPCWSTR type) const {
        HRSRC resource = FindResourceW(module_, name, type);
        if (resource == nullptr) return {};
        const char* data = static_cast<const char*>(LockResource(LoadResource(module_, resource)));
        return std::string(data, SizeofResource(module_, resource));
    }

private:
    HMODULE module_;
};

TEST(InstallResourcesTest, VersionIsOneZeroZero) {
    const ExecutableResources exe;
    ASSERT_NE(exe.Module(), nullptr);
    const AppVersion version = ModuleVersion(exe.Module());
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 0);
    EXPECT_EQ(version.revision, 0);
    const std::string info = exe.Bytes(MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    const auto contains = [&](const std::wstring& text) {
        const std::string bytes(reinterpret_cast<const char*>(text.c_str()),
                                text.size() * sizeof(wchar_t));
        return info.find(bytes) != std::string::npos;
    };
    EXPECT_TRUE(contains(L"Tolvex"));
    EXPECT_TRUE(contains(L"Install.exe"));
}

TEST(InstallResourcesTest, IconHasA32AndA16ImageOf16Colours) {
    const ExecutableResources exe;
    const std::string group = exe.Bytes(MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    ASSERT_GE(group.size(), 6u);
    const int count = static_cast<unsigned char>(group[4]);
    ASSERT_EQ(count, 2);
    bool seen32 = false;
    bool seen16 = false;
    for (int index = 0; index < count; ++index) {
        // GRPICONDIRENTRY: width, height, colour count, reserved, planes, bit count, ...
        const std::size_t entry = 6 + static_cast<std::size_t>(index) * 14;
        const int width = static_cast<unsigned char>(group[entry]);
        const int colours = static_cast<unsigned char>(group[entry + 2]);
        const int bits = static_cast<unsigned char>(group[entry + 6]);
        EXPECT_EQ(colours, 16) << width;
        EXPECT_EQ(bits, 4) << width;
        seen32 = seen32 || width == 32;
        seen16 = seen16 || width == 16;
    }
    EXPECT_TRUE(seen32);
    EXPECT_TRUE(seen16);
}

TEST(InstallResourcesTest, ManifestAsksForVisualStylesPerMonitorDpiAndAdministrator) {
    const ExecutableResources exe;
    const std::string manifest = exe.Bytes(MAKEINTRESOURCEW(1), RT_MANIFEST);
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
    EXPECT_NE(manifest.find("requireAdministrator"), std::string::npos);
}

}  // namespace
}  // namespace tolvex::e2e
