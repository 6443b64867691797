// The subclassing of the Win32 platform in this process: handlers chained on one window
// before its own procedure, and deleted with the window.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/win32/window_subclass.h"

#include <windows.h>

#include <commctrl.h>

namespace tolvex {
namespace {

// Answers one message itself, counts the texts set on its window, and tells when the
// window has deleted it.
class Answering final : public WindowSubclass {
public:
    Answering(UINT answered, LRESULT answer, int& textsSeen, bool& deleted)
        : answered_(answered), answer_(answer), textsSeen_(textsSeen), deleted_(deleted) {}
    ~Answering() override { deleted_ = true; }

    std::optional<LRESULT> OnMessage(HWND, UINT message, WPARAM, LPARAM) override {
        if (message == WM_SETTEXT) ++textsSeen_;
        if (message == answered_) return answer_;
        return std::nullopt;
    }

private:
    UINT answered_;
    LRESULT answer_;
    int& textsSeen_;
    bool& deleted_;
};

// A hidden static control whose text is "before".
HWND NewWindow() {
    return CreateWindowExW(0, L"STATIC", L"before", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

std::wstring WindowText(HWND window) {
    wchar_t text[32] = {};
    GetWindowTextW(window, text, 32);
    return text;
}

TEST(WindowSubclassTest, HandlersChainBeforeTheWindowAndGoWithIt) {
    HWND window = NewWindow();
    ASSERT_NE(window, nullptr);
    int firstTexts = 0;
    int secondTexts = 0;
    bool firstDeleted = false;
    bool secondDeleted = false;
    ASSERT_TRUE(
        Subclass(window, std::make_unique<Answering>(WM_APP + 1, 11, firstTexts, firstDeleted)));
    ASSERT_TRUE(
        Subclass(window, std::make_unique<Answering>(WM_APP + 2, 22, secondTexts, secondDeleted)));

    // The later handler sees each message first and passes on what it does not answer.
    EXPECT_EQ(SendMessageW(window, WM_APP + 1, 0, 0), 11);
    EXPECT_EQ(SendMessageW(window, WM_APP + 2, 0, 0), 22);
    EXPECT_TRUE(SetWindowTextW(window, L"after"));
    EXPECT_EQ(firstTexts, 1);
    EXPECT_EQ(secondTexts, 1);
    EXPECT_EQ(WindowText(window), L"after") << "the window's own procedure did not get it";
    EXPECT_FALSE(firstDeleted || secondDeleted);

    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_TRUE(firstDeleted);
    EXPECT_TRUE(secondDeleted);
}

// Other code's subclass on the common controls' subclassing, put on top of ours: counts
// the texts set and passes every message on.
LRESULT CALLBACK CountingTexts(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR data) {
    if (message == WM_SETTEXT) ++*reinterpret_cast<int*>(data);
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, &CountingTexts, id);
    return DefSubclassProc(window, message, wParam, lParam);
}

TEST(WindowSubclassTest, ASubclassOfOtherCodeOnTopStillChains) {
    HWND window = NewWindow();
    ASSERT_NE(window, nullptr);
    int ourTexts = 0;
    int otherTexts = 0;
    bool deleted = false;
    ASSERT_TRUE(Subclass(window, std::make_unique<Answering>(WM_APP + 1, 11, ourTexts, deleted)));
    ASSERT_TRUE(
        SetWindowSubclass(window, &CountingTexts, 1, reinterpret_cast<DWORD_PTR>(&otherTexts)));

    EXPECT_EQ(SendMessageW(window, WM_APP + 1, 0, 0), 11);
    EXPECT_TRUE(SetWindowTextW(window, L"after"));
    EXPECT_EQ(otherTexts, 1);
    EXPECT_EQ(ourTexts, 1);
    EXPECT_EQ(WindowText(window), L"after");

    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_TRUE(deleted);
}

TEST(WindowSubclassTest, NoWindowDeletesTheHandler) {
    int texts = 0;
    bool deleted = false;
    EXPECT_FALSE(Subclass(nullptr, std::make_unique<Answering>(WM_APP, 1, texts, deleted)));
    EXPECT_TRUE(deleted);
}

}  // namespace
}  // namespace tolvex
