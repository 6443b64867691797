// The settings module's write on real files under the real platform (Wine's under Wine),
// whose profile reader is the oracle: a code page 932 file written by the UTF-8 build
// keeps every other caption, byte for byte; and a write changes what the platform's
// reader reads as WritePrivateProfileStringW's write of the same key does.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/portable/utf8_codec.h"
#include "settings/settings_file.h"
#include "tests/support/real_code_page_world.h"
#include "tests/support/temp_folder.h"
#include "tests/support/utf16_file.h"

#include <windows.h>

namespace tolvex {
namespace {

std::string FileBytes(const testing::TempFolder& folder, const wchar_t* name) {
    std::ifstream in(folder.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The platform's reading, in this process's code page 932.
std::string PlatformRead(const std::wstring& path, const char* section, const char* key) {
    char buffer[256] = {};
    GetPrivateProfileStringA(section, key, "<missing>", buffer, sizeof buffer,
                             testing::World().ansi->ToAnsi(path).c_str());
    return buffer;
}

std::wstring PlatformReadWide(const std::wstring& path, const std::wstring& section,
                              const std::wstring& key) {
    wchar_t buffer[256] = {};
    GetPrivateProfileStringW(section.c_str(), key.c_str(), L"<missing>", buffer, 256, path.c_str());
    return buffer;
}

// ロングパス, and 纊 as its NEC-selected bytes, which convert back to others (FA 5C).
constexpr const char* kLongPath = "\x83\x8D\x83\x93\x83\x4F\x83\x70\x83\x58";
constexpr const char* kNecSelected = "\xED\x40";

TEST(SettingsWriteWine, TheUtf8BuildKeepsEveryOtherByteOfACodePage932File) {
    const testing::TempFolder folder;
    const testing::RealCodePageWorld real(MakeUtf8AnsiCodec());
    const Services& services = real.services;
    ASSERT_EQ(real.system.AnsiCodePage(), 932u);
    const std::string before = std::string("[Menu1]\r\nTitle=") + kLongPath +
                               "\r\n[Menu2]\r\nTitle=" + kNecSelected +
                               "\r\n[Menu3]\r\nTitle=x\r\n";
    folder.WriteFile(L"Install.ini", before);
    const std::wstring path = folder.ModulePath() + L"\\Install.ini";

    ASSERT_TRUE(PutIniString(services, path, L"Menu3", L"Title", L"abc", false));
    ASSERT_TRUE(PutIniString(services, path, L"Menu4", L"Title", L"コピー", false));

    EXPECT_EQ(FileBytes(folder, L"Install.ini"),
              std::string("[Menu1]\r\nTitle=") + kLongPath +
                  "\r\n[Menu2]\r\nTitle=" + kNecSelected +
                  "\r\n[Menu3]\r\nTitle=abc\r\n[Menu4]\r\nTitle=\x83\x52\x83\x73\x81\x5B\r\n");
    EXPECT_EQ(PlatformRead(path, "Menu1", "Title"), kLongPath);
    EXPECT_EQ(PlatformRead(path, "Menu2", "Title"), "\xFA\x5C");
    EXPECT_EQ(PlatformRead(path, "Menu3", "Title"), "abc");
    EXPECT_EQ(PlatformRead(path, "Menu4", "Title"), "\x83\x52\x83\x73\x81\x5B");
}

struct WriteQuery {
    std::wstring section;
    std::wstring key;
};

// Ours and WritePrivateProfileStringW write the same key into copies of one UTF-16 file;
// every key the test asks for then reads the same from both. Wine lays the file out anew
// on a write, so the bytes are not compared.
TEST(SettingsWriteWine, AWriteChangesWhatThePlatformReadsAsThePlatformsWriteDoes) {
    const testing::TempFolder folder;
    const testing::RealCodePageWorld real;
    const Services& services = real.services;
    const std::string file = Utf16File(
        u"k0=top\r\n[S]\r\n  k = old \r\nbare\r\n\r\n[T]\r\nx=y\r\n[s]\r\nk=later\r\n"
        u"[\u3000U\u3000]\r\nk=u\r\n[Caf\u00E9]\r\nk=c");
    const WriteQuery writes[] = {
        {L"S", L"k"},       {L"s", L"K"},       {L"S", L"bare"},  {L"S", L"new"},
        {L"T", L"new"},     {L"New", L"key"},   {L" T ", L" x "}, {L"\x3000U\x3000", L"k"},
        {L"CAF\xC9", L"k"}, {L"Caf\xE9", L"k2"}};
    const WriteQuery reads[] = {{L"", L"k0"},       {L"S", L"k"},       {L"S", L"bare"},
                                {L"S", L"new"},     {L"T", L"x"},       {L"T", L"new"},
                                {L"s", L"k"},       {L"New", L"key"},   {L"\x3000U\x3000", L"k"},
                                {L"Caf\xE9", L"k"}, {L"CAF\xC9", L"k"}, {L"Caf\xE9", L"k2"}};
    for (const WriteQuery& write : writes) {
        SCOPED_TRACE(testing::World().ansi->ToAnsi(write.section + L"/" + write.key));
        folder.WriteFile(L"ours.ini", file);
        folder.WriteFile(L"platform.ini", file);
        const std::wstring ours = folder.ModulePath() + L"\\ours.ini";
        const std::wstring platform = folder.ModulePath() + L"\\platform.ini";
        ASSERT_TRUE(PutIniString(services, ours, write.section, write.key, L"v", false));
        ASSERT_TRUE(WritePrivateProfileStringW(write.section.c_str(), write.key.c_str(), L"v",
                                               platform.c_str()));
        for (const WriteQuery& read : reads) {
            EXPECT_EQ(PlatformReadWide(ours, read.section, read.key),
                      PlatformReadWide(platform, read.section, read.key))
                << real.world.ansi->ToAnsi(read.section + L"/" + read.key);
        }
    }
}

}  // namespace
}  // namespace tolvex
