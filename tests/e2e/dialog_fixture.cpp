#include "tests/e2e/dialog_fixture.h"

#include <windows.h>

namespace tolvex::e2e {

namespace {

std::string Encode(UINT codePage, const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(codePage, 0, text.c_str(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, text.c_str(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

}  // namespace

void ExpectSuccessBox(const DialogDriver& dialog, DWORD processId, ControlId button,
                      const std::wstring& text) {
    dialog.Click(button);
    const auto box = WaitForMessageBox(processId);
    ASSERT_TRUE(box.has_value()) << "no message box came up";
    EXPECT_EQ(box->text, text);
    EXPECT_EQ(box->title, L"Install");
    EXPECT_EQ(box->icon, BoxIcon::Information);
    PressOk(box->window);
    EXPECT_TRUE(WaitFor([&] { return MessageBoxes(processId).empty(); }));
    dialog.Sync();
}

std::wstring CommandLineOf(const std::wstring& folder, int command) {
    return L"\"" + folder + L"\\Tolvex.Dll\" " + std::to_wstring(command) + L" \"%1\"";
}

std::string ToCodePage932(const std::wstring& text) { return Encode(932, text); }

std::string ToUtf8(const std::wstring& text) { return Encode(CP_UTF8, text); }

}  // namespace tolvex::e2e
