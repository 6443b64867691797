// The boxes that refuse the program's folder, as the user reads them: why, a blank line,
// the folder, a blank line and what to do.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tolvex::testing {

// The box as the user reads it, with this mark on the line that names the folder.
inline constexpr std::wstring_view kFolderMark = L"{folder}";

struct FolderRefusal {
    const wchar_t* shown;
};

inline constexpr FolderRefusal kNotInCodePageBox = {
    L"このフォルダのパスには、この環境で扱えない文字が\r\n"
    L"含まれています。インストールできません。\r\n"
    L"\r\n"
    L"{folder}\r\n"
    L"\r\n"
    L"フォルダの名前を変えるか、扱えない文字のないパス\r\n"
    L"（たとえば C:\\Program Files\\Tolvex）に\r\n"
    L"フォルダを移してから、\r\n"
    L"Install.exe をもう一度起動してください。"};
inline constexpr FolderRefusal kTooLongBox = {
    L"このフォルダのパスが長すぎます。\r\n"
    L"インストールできません。\r\n"
    L"\r\n"
    L"{folder}\r\n"
    L"\r\n"
    L"フォルダの名前を短くするか、フォルダを\r\n"
    L"C:\\Program Files\\Tolvex のような短いパスに移してから、\r\n"
    L"Install.exe をもう一度起動してください。"};
inline constexpr FolderRefusal kPercentBox = {
    L"このフォルダのパスには、コマンドラインに使えない文字\r\n"
    L"「%」が含まれています。インストールできません。\r\n"
    L"\r\n"
    L"{folder}\r\n"
    L"\r\n"
    L"フォルダの名前から「%」を除くか、フォルダを\r\n"
    L"C:\\Program Files\\Tolvex のような「%」のないパスに\r\n"
    L"移してから、Install.exe をもう一度起動してください。"};

// The box names the folder whole when it has at most 40 characters; a longer one by at
// most 40 characters: its start and its end around "...", its last folder whole where
// that fits.
inline void ExpectFolderRefusal(const std::wstring& text, const FolderRefusal& refusal,
                                const std::wstring& folder) {
    const std::wstring shown = refusal.shown;
    const std::size_t place = shown.find(kFolderMark);
    const std::wstring head = shown.substr(0, place);
    const std::wstring tail = shown.substr(place + kFolderMark.size());
    ASSERT_TRUE(text.starts_with(head)) << ::testing::PrintToString(text);
    ASSERT_TRUE(text.ends_with(tail)) << ::testing::PrintToString(text);
    ASSERT_GE(text.size(), head.size() + tail.size());
    const std::wstring named = text.substr(head.size(), text.size() - head.size() - tail.size());
    if (folder.size() <= 40) {
        EXPECT_EQ(named, folder);
        return;
    }
    EXPECT_LE(named.size(), 40u) << ::testing::PrintToString(named);
    const std::size_t ellipsis = named.find(L"...");
    ASSERT_NE(ellipsis, std::wstring::npos) << ::testing::PrintToString(named);
    EXPECT_TRUE(folder.starts_with(named.substr(0, ellipsis))) << ::testing::PrintToString(named);
    EXPECT_TRUE(folder.ends_with(named.substr(ellipsis + 3))) << ::testing::PrintToString(named);
    // A last folder name that fits comes whole, behind the ellipsis.
    const std::wstring last = folder.substr(folder.rfind(L'\\'));
    if (last.size() <= 30) {
        EXPECT_TRUE(named.ends_with(last)) << ::testing::PrintToString(named);
    }
}

}  // namespace tolvex::testing
