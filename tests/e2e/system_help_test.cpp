// F1 on a control asks the help viewer for the control's topic in the program's help file.
// The test stands in for the viewer: WinHelp hands its request to the top-level window of
// the viewer's class, "MS_WINHELP", as a WM_COPYDATA, and starts the viewer only when no
// such window is there.
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/windows_of_process.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// The request that WinHelp copies to the viewer.
struct HelpRequest {
    WORD command;
    LONG data;
    std::string file;  // in the ANSI code page
};

// The header of that request: its size, the command, its data, then the offsets of the
// file name and of further data from the header's start.
struct WinHelpHeader {
    WORD size;
    WORD command;
    LONG data;
    LONG reserved;
    WORD fileOffset;
    WORD dataOffset;
};

constexpr ULONG_PTR kWinHelpCopyData = 0xA1DE505;
constexpr wchar_t kViewerClass[] = L"MS_WINHELP";

class FakeHelpViewer {
public:
    FakeHelpViewer() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kViewerClass;
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, kViewerClass, L"help viewer", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    FakeHelpViewer(const FakeHelpViewer&) = delete;
    FakeHelpViewer& operator=(const FakeHelpViewer&) = delete;
    ~FakeHelpViewer() {
        DestroyWindow(window_);
        UnregisterClassW(kViewerClass, GetModuleHandleW(nullptr));
    }

    bool Created() const { return window_ != nullptr; }

    // Handles the messages of this thread until a request came or the time is up.
    std::optional<HelpRequest> WaitForRequest() {
        const auto deadline = std::chrono::steady_clock::now() + kDefaultTimeout;
        while (!request_ && std::chrono::steady_clock::now() < deadline) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
        return std::exchange(request_, std::nullopt);
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<FakeHelpViewer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_COPYDATA && self != nullptr) {
            self->Receive(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
            return TRUE;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void Receive(const COPYDATASTRUCT& copied) {
        if (copied.dwData != kWinHelpCopyData || copied.cbData < sizeof(WinHelpHeader)) return;
        const auto* bytes = static_cast<const char*>(copied.lpData);
        const auto* header = reinterpret_cast<const WinHelpHeader*>(bytes);
        std::string file;
        if (header->fileOffset != 0 && header->fileOffset < copied.cbData) {
            file = std::string(
                bytes + header->fileOffset,
                strnlen(bytes + header->fileOffset, copied.cbData - header->fileOffset));
        }
        request_ = HelpRequest{header->command, header->data, file};
    }

    HWND window_ = nullptr;
    std::optional<HelpRequest> request_;
};

// Shares the keyboard state of this thread with the dialog's thread for the holder's life,
// so that this thread can give a control of the dialog the focus and keep it there.
class SharedInput {
public:
    explicit SharedInput(HWND dialog)
        : thread_(GetWindowThreadProcessId(dialog, nullptr)),
          attached_(AttachThreadInput(GetCurrentThreadId(), thread_, TRUE)) {}
    SharedInput(const SharedInput&) = delete;
    SharedInput& operator=(const SharedInput&) = delete;
    ~SharedInput() {
        if (attached_) AttachThreadInput(GetCurrentThreadId(), thread_, FALSE);
    }

    bool Attached() const { return attached_; }

private:
    DWORD thread_;
    BOOL attached_;
};

// Gives the control the keyboard focus and presses F1 as the keyboard would.
void PressF1On(const DialogDriver& dialog, ControlId control) {
    HWND target = dialog.Control(control);
    SetForegroundWindow(dialog.Window());
    dialog.Sync();  // the activation, which puts the focus back where it was, comes first
    ASSERT_TRUE(WaitFor([&] {
        if (GetFocus() != target) SetFocus(target);
        dialog.Sync();
        return GetFocus() == target;
    })) << "the control cannot take the focus";
    INPUT keys[2]{};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_F1;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
}

struct HelpCase {
    ControlId control;
    LONG topic;
};

class HelpKeyTest : public DialogTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpKeyTest, F1AsksTheViewerForTheControlsTopic) {
    FakeHelpViewer viewer;
    ASSERT_TRUE(viewer.Created());
    const DialogDriver dialog = StartDialog();
    const SharedInput input(dialog.Window());
    ASSERT_TRUE(input.Attached());
    PressF1On(dialog, GetParam().control);

    const auto request = viewer.WaitForRequest();
    ASSERT_TRUE(request.has_value()) << "no help request reached the viewer";
    EXPECT_EQ(request->command, HELP_CONTEXT);
    EXPECT_EQ(request->data, GetParam().topic);
    EXPECT_EQ(request->file, ToCodePage932(folder_.FilePath(L"Tolvex.hlp")));
}

INSTANTIATE_TEST_SUITE_P(Controls, HelpKeyTest,
                         ::testing::Values(HelpCase{comExit, 7}, HelpCase{lstInstalls, 16},
                                           HelpCase{comInstall0, 5}, HelpCase{comOP, 1}));

}  // namespace
}  // namespace tolvex::e2e
