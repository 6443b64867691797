// The settings module's read of a file against GetPrivateProfileStringW (Wine's under
// Wine) on the same file saved as UTF-16 LE, over the corpus of profile cases: every read
// must give the same value, cut to 127 bytes in the process's code page as the program
// cuts a caption, or be one of the known differences.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "settings/settings_file.h"
#include "tests/support/profile_corpus.h"
#include "tests/support/real_code_page_world.h"
#include "tests/support/temp_folder.h"

#include <windows.h>

namespace tolvex {
namespace {

constexpr DWORD kWholeValue = 32768;
// The program converts a character that the code page lacks to '?', never to a look-alike.
constexpr DWORD kNoLookAlike = WC_NO_BEST_FIT_CHARS;

std::wstring Decoded(UINT codePage, const std::string& bytes) {
    if (bytes.empty()) return {};
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), length, text.data(), size);
    return text;
}

std::string Encoded(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_ACP, kNoLookAlike, text.data(), length, nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, kNoLookAlike, text.data(), length, bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

// The file as UTF-16 LE behind its mark, as Notepad saves it: the corpus writes a file
// with a mark in that encoding, one without in code page 932.
std::string AsUtf16Le(const std::string& bytes) {
    std::wstring text;
    if (bytes.starts_with("\xFF\xFE")) return bytes;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        text = Decoded(CP_UTF8, bytes.substr(3));
    } else {
        text = Decoded(932, bytes);
    }
    std::string out = "\xFF\xFE";
    for (const wchar_t unit : text) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    }
    return out;
}

// The platform's whole value, cut as a caption is: 127 bytes in the process's code page,
// without the character that the cut would halve.
std::wstring PlatformValue(const std::wstring& path, const std::wstring& section,
                           const std::wstring& key, const std::wstring& defaultValue) {
    std::wstring buffer(kWholeValue, L'\0');
    const DWORD length =
        GetPrivateProfileStringW(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                                 kWholeValue, path.c_str());
    buffer.resize(length);
    std::string bytes = Encoded(buffer);
    if (bytes.size() > 127) {
        std::size_t whole = 0;
        while (whole < 127) {
            const std::size_t width = IsDBCSLeadByte(static_cast<BYTE>(bytes[whole])) ? 2 : 1;
            if (whole + width > 127) break;
            whole += width;
        }
        bytes.resize(whole);
    }
    return Decoded(CP_ACP, bytes);
}

std::string Shown(const std::wstring& text) {
    std::string out;
    for (const wchar_t c : text.substr(0, 200)) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\u" + std::to_string(static_cast<unsigned>(c));
        }
    }
    return out;
}

// When a UTF-16 file has an odd number of bytes, the platform reads one more character at
// its end, from behind the file's data in memory, and the program drops the odd byte.
bool PlatformReadsTheOddByte(const testing::ProfileCorpusFile& file, const std::wstring& platform,
                             const std::wstring& ours) {
    return file.bytes->starts_with("\xFF\xFE") && file.bytes->size() % 2 == 1 &&
           platform.starts_with(ours) && platform.size() == ours.size() + 1;
}

// The corpus files that the comparison passes over, with why.
struct PassedOver {
    const char* why;
    std::vector<std::string> files;
};

// A file without a mark whose bytes are valid UTF-8 beyond ASCII is read as UTF-8, not as
// the code page 932 text that the corpus meant.
bool ReadAsUtf8(const std::string& bytes) {
    const bool marked = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xEF");
    return !marked &&
           MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                               static_cast<int>(bytes.size()), nullptr, 0) != 0 &&
           Decoded(CP_UTF8, bytes) != Decoded(932, bytes);
}

TEST(SettingsReadDifferential, ReadsTheCorpusAsTheProfileReaderReadsItsUtf16Form) {
    const testing::TempFolder folder;
    const testing::RealCodePageWorld real;
    const Services& services = real.services;
    ASSERT_EQ(real.system.AnsiCodePage(), 932u);
    std::size_t reads = 0;
    PassedOver missing{"missing, so without a UTF-16 form to compare with", {}};
    PassedOver readAsUtf8{
        "valid UTF-8 beyond ASCII without a mark, which the program reads as "
        "UTF-8 and the corpus means as code page 932",
        {}};
    std::map<std::string, std::size_t> explained;
    std::size_t unexplained = 0;
    for (const testing::ProfileCorpusFile& file :
         testing::MakeProfileCorpus(testing::kProfileCorpusSeed, testing::kProfileCorpusFiles)) {
        if (!file.bytes) {
            missing.files.push_back(file.name);
            continue;
        }
        const std::wstring name = Decoded(932, file.name);
        folder.WriteFile(name, *file.bytes);
        folder.WriteFile(name + L".utf16", AsUtf16Le(*file.bytes));
        const std::wstring path = folder.ModulePath() + L"\\" + name;
        if (ReadAsUtf8(*file.bytes)) {
            readAsUtf8.files.push_back(file.name);
            continue;
        }
        std::set<std::tuple<std::string, std::string, std::string>> done;
        for (const testing::ProfileQuery& q : file.queries) {
            // The missing-key marker is GetIniString's own rule, not the reader's.
            if (!done.emplace(q.section, q.key, q.defaultValue).second) continue;
            if (Decoded(932, q.defaultValue) == kMissingKeyMarker) continue;
            ++reads;
            const std::wstring section = Decoded(932, q.section);
            const std::wstring key = Decoded(932, q.key);
            const std::wstring defaultValue = Decoded(932, q.defaultValue);
            const std::wstring platform =
                PlatformValue(path + L".utf16", section, key, defaultValue);
            const std::wstring ours = GetIniString(services, path, section, key, defaultValue);
            if (platform == ours) continue;
            if (PlatformReadsTheOddByte(file, platform, ours)) {
                ++explained["odd byte of a UTF-16 file"];
            } else if (++unexplained <= 20) {
                ADD_FAILURE() << file.name << " [" << Shown(section) << "] " << Shown(key)
                              << " default \"" << Shown(defaultValue) << "\"\n  platform \""
                              << Shown(platform) << "\"\n  ours     \"" << Shown(ours) << "\"";
            }
        }
    }
    std::cout << "reads " << reads << "\n";
    for (const PassedOver& passed : {missing, readAsUtf8}) {
        std::cout << "passed over " << passed.files.size() << " files, " << passed.why << ":";
        for (const std::string& name : passed.files) std::cout << " " << name;
        std::cout << "\n";
    }
    for (const auto& [name, count] : explained) std::cout << name << ": " << count << "\n";
    EXPECT_GT(reads, 10000u);
    EXPECT_EQ(unexplained, 0u);
}

// Blanks and letters beyond ASCII, which the corpus does not hold: the ideographic space
// and the no-break space are no blanks to trim, and names are the same only in the case of
// ASCII letters.
TEST(SettingsReadDifferential, ReadsCharactersBeyondAsciiAsTheProfileReaderDoes) {
    const testing::TempFolder folder;
    const testing::RealCodePageWorld real;
    const Services& services = real.services;
    folder.WriteFile(
        L"beyond.ini",
        AsUtf16Le(
            "\xEF\xBB\xBF[S\xC3\xA9]\r\nk=\xE3\x80\x80v\xE3\x80\x80\r\n"
            "[\xEF\xBC\xA1]\r\nk=w\r\n[x]\r\n\xE3\x80\x80k\xE3\x80\x80=\xC2\xA0z\xC2\xA0\r\n"));
    const std::wstring path = folder.ModulePath() + L"\\beyond.ini";
    const std::pair<std::wstring, std::wstring> reads[] = {
        {L"S\xE9", L"k"},  {L"S\xC9", L"k"}, {L"\xFF41", L"k"},
        {L"\xFF21", L"k"}, {L"x", L"k"},     {L"x", L"\x3000k\x3000"}};
    for (const auto& [section, key] : reads) {
        EXPECT_EQ(GetIniString(services, path, section, key, L"-"),
                  PlatformValue(path, section, key, L"-"))
            << Shown(section) << " " << Shown(key);
    }
}

}  // namespace
}  // namespace tolvex
