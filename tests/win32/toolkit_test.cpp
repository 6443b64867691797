// The Win32 toolkit in this process: the form's controls and fonts read back through
// the Form interface, and the input box answered from a second thread as a user would.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cwctype>
#include <functional>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "app/win32/win32_controls_ids.h"
#include "app/win32/win32_form.h"
#include "dialog/fmain_layout.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_toolkit.h"
#include "tests/e2e/driver/wait.h"
#include "tests/e2e/driver/windows_of_process.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// Runs the checks in the load event, counts the clicks and the list's change events, and
// closes the form so that it never shows.
class CheckingEvents final : public FormEvents {
public:
    CheckingEvents(Win32Form& form, std::function<void(Win32Form&, CheckingEvents&)> checks)
        : form_(form), checks_(std::move(checks)) {}
    void OnLoad() override {
        checks_(form_, *this);
        form_.Close();
    }
    void OnClick(ControlId) override { ++clicks; }
    void OnListChanged() override { ++listChanges; }

    int clicks = 0;
    int listChanges = 0;

private:
    Win32Form& form_;
    std::function<void(Win32Form&, CheckingEvents&)> checks_;
};

// The form uses the application and the events use the form, so they are built in this order and
// go in the reverse one. The checks have finished when this returns.
void RunInLoad(std::function<void(Win32Form&, CheckingEvents&)> checks) {
    Win32Application app;
    Win32Form form(FmainLayout(), app);
    CheckingEvents events(form, std::move(checks));
    EXPECT_EQ(form.Run(events), 0);
}

TEST(Win32FormTest, ControlsHaveTheirTypeNamesAndFontsInTheLayoutOrder) {
    RunInLoad([](Win32Form& form, CheckingEvents&) {
        const std::vector<FormControl*> controls = form.Controls();
        const std::wstring types[] = {
            L"Label",         L"CommandButton", L"ListBox", L"CommandButton", L"CommandButton",
            L"CommandButton", L"Frame",         L"Label",   L"CommandButton", L"Menu",
            L"Menu",          L"Menu",          L"Label"};
        ASSERT_EQ(controls.size(), std::size(types));
        for (std::size_t index = 0; index < controls.size(); ++index) {
            EXPECT_EQ(controls[index]->TypeName(), types[index]) << index;
            EXPECT_EQ(controls[index]->Font() == nullptr, types[index] == L"Menu") << index;
        }
    });
}

TEST(Win32FormTest, FontPropertiesAreSetAndReadBack) {
    RunInLoad([](Win32Form& form, CheckingEvents&) {
        // Taken before the fonts change, since the label's size follows its text.
        const TwipsRect labelBefore = form.Bounds(Label1);
        for (FormControl* control : form.Controls()) {
            ControlFont* font = control->Font();
            if (font == nullptr) continue;
            ASSERT_TRUE(font->SetName(L"ＭＳ Ｐゴシック"));
            ASSERT_TRUE(font->SetCharset(128));
            ASSERT_TRUE(font->SetSize(20));
            EXPECT_EQ(font->Name(), L"ＭＳ Ｐゴシック");
            EXPECT_EQ(font->Charset(), 128);
            ASSERT_TRUE(font->Size().has_value());
            // A font's height is a whole number of pixels. At 96 DPI 20 points are 26.67 pixels,
            // and 27 pixels are 20.25 points, hence the half point of room.
            EXPECT_NEAR(*font->Size(), 20.0, 0.5);
        }
        // The label sized itself to its text in the larger font.
        EXPECT_GT(form.Bounds(Label1).width, labelBefore.width);
        EXPECT_GT(form.Bounds(Label1).height, labelBefore.height);
        for (FormControl* control : form.Controls()) {
            ControlFont* font = control->Font();
            if (font == nullptr) continue;
            ASSERT_TRUE(font->SetSize(9));
            // 9 points are exactly 12 pixels at 96 DPI, so nothing is lost to rounding.
            EXPECT_EQ(font->Size(), 9.0);
        }
        // Unlike the label, the button keeps its place and height, in twips, through both changes
        // of font.
        EXPECT_EQ(form.Bounds(comOP).top, 2580);
        EXPECT_EQ(form.Bounds(comOP).height, 375);
    });
}

// Sets every control's font in the load event and lets the window show.
class FontSettingEvents final : public FormEvents {
public:
    explicit FontSettingEvents(Win32Form& form) : form_(form) {}
    // Does not close the form, so Run goes on until the second thread closes the window.
    void OnLoad() override {
        for (FormControl* control : form_.Controls()) {
            if (ControlFont* font = control->Font()) {
                font->SetName(L"ＭＳ ゴシック");
                font->SetCharset(128);
                font->SetSize(14);
            }
        }
    }
    void OnClick(ControlId) override {}
    void OnListChanged() override {}

private:
    Win32Form& form_;
};

// The font that the shown control draws with, as GDI describes it.
std::optional<LOGFONTW> ShownFont(HWND control) {
    // The font still belongs to the control, so it is not deleted here. A null answer means that
    // the control uses the system font.
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW shown{};
    if (font == nullptr || GetObjectW(font, sizeof shown, &shown) != sizeof shown) return {};
    return shown;
}

// The visible top-level window of this process of the class, once it shows.
HWND WaitForShown(const std::wstring& className, const std::wstring& text = L"") {
    return WaitFor([&]() -> HWND {
        for (HWND found : TopLevelWindows(GetCurrentProcessId(), className)) {
            if (IsWindowVisible(found) && (text.empty() || WindowText(found) == text)) {
                return found;
            }
        }
        return nullptr;
    });
}

TEST(Win32FormTest, ShownControlsDrawWithTheFontSetInTheLoadEvent) {
    const DWORD formThread = GetCurrentThreadId();
    std::thread user([formThread] {
        HWND window = WaitForShown(L"TolvexForm");
        if (window == nullptr) {
            ADD_FAILURE() << "the form never showed";
            PostThreadMessageW(formThread, WM_QUIT, 1, 0);
            return;
        }
        for (ControlId id : {Label1, comAllSelect, lstInstalls, comInstall0, comInstall1, comExit,
                             Frame1, lblHint, comOP}) {
            HWND control = GetDlgItem(window, ControlWindowId(id));
            const std::optional<LOGFONTW> shown = ShownFont(control);
            if (!shown) {
                ADD_FAILURE() << "no font on control " << static_cast<int>(id);
                continue;
            }
            EXPECT_STREQ(shown->lfFaceName, L"ＭＳ ゴシック") << static_cast<int>(id);
            EXPECT_EQ(shown->lfCharSet, 128) << static_cast<int>(id);
            EXPECT_NEAR(std::abs(shown->lfHeight) * 72.0 / GetDpiForWindow(control), 14.0, 0.5)
                << static_cast<int>(id);
        }
        PostMessageW(window, WM_CLOSE, 0, 0);
    });
    Win32Application app;
    Win32Form form(FmainLayout(), app);
    FontSettingEvents events(form);
    EXPECT_EQ(form.Run(events), 0);
    user.join();
}

TEST(Win32FormTest, ListKeepsTextsCheckMarksAndDataAndReportsChanges) {
    RunInLoad([](Win32Form& form, CheckingEvents& events) {
        CheckList& list = form.Installs();
        // The second argument is the position: the next item also goes to 0 and pushes this one to
        // 1, and the empty text goes to 2, the end.
        list.AddItem(L"二番目", 0);
        list.AddItem(L"一番目", 0);
        list.AddItem(L"", 2);
        list.SetItemData(0, -7);
        list.SetItemData(2, 3);
        EXPECT_EQ(events.listChanges, 0) << "adding items and setting data are no changes";
        ASSERT_EQ(list.ItemCount(), 3);
        EXPECT_EQ(list.ItemText(0), L"一番目");
        EXPECT_EQ(list.ItemText(1), L"二番目");
        EXPECT_EQ(list.ItemText(2), L"");
        EXPECT_EQ(list.ItemData(0), -7);
        EXPECT_EQ(list.ItemData(1), 0);
        EXPECT_EQ(list.ItemData(2), 3);
        EXPECT_EQ(list.CurrentIndex(), -1);

        list.SetChecked(1, true);
        EXPECT_TRUE(list.Checked(1));
        EXPECT_FALSE(list.Checked(0));
        EXPECT_GE(events.listChanges, 1);
        // How many events one change raises is left open, so the count so far serves as the base
        // for the comparisons that follow.
        const int afterCheck = events.listChanges;
        list.SetChecked(1, true);
        EXPECT_EQ(events.listChanges, afterCheck) << "an unchanged check mark is no change";
        list.SetChecked(1, false);
        EXPECT_GT(events.listChanges, afterCheck);

        list.Clear();
        EXPECT_EQ(list.ItemCount(), 0);
    });
}

TEST(Win32FormTest, ButtonsMenuEntriesAndLabelsKeepTheirState) {
    RunInLoad([](Win32Form& form, CheckingEvents&) {
        form.SetEnabled(comInstall1, false);
        EXPECT_FALSE(form.Enabled(comInstall1));
        EXPECT_TRUE(form.Enabled(comInstall0));
        form.SetMenuChecked(m_Fol, true);
        EXPECT_TRUE(form.MenuChecked(m_Fol));
        EXPECT_FALSE(form.MenuChecked(m_File));
        form.SetMenuChecked(m_Fol, false);
        EXPECT_FALSE(form.MenuChecked(m_Fol));
        form.SetText(lblHint, L" 一行目\r\n二行目");
        EXPECT_EQ(form.Text(lblHint), L" 一行目\r\n二行目");
        // The form's own id gives the caption of the window.
        EXPECT_EQ(form.Text(Fmain), L"Tolvex [ Install ]");
    });
}

// A click on the button and a press of Space on it, left in the thread's queue as input
// is while a handler runs and processes no messages.
void QueueClickAndSpace(HWND button) {
    PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    PostMessageW(button, WM_KEYDOWN, VK_SPACE, 0);
    PostMessageW(button, WM_KEYUP, VK_SPACE, 0);
}

TEST(Win32FormTest, InputQueuedDuringAHoldIsDroppedWhenTheHoldEnds) {
    RunInLoad([](Win32Form& form, CheckingEvents& events) {
        const std::vector<HWND> windows = TopLevelWindows(GetCurrentProcessId(), L"TolvexForm");
        ASSERT_EQ(windows.size(), 1u);
        HWND button = GetDlgItem(windows[0], ControlWindowId(comInstall0));
        Win32Application app;
        Win32Toolkit toolkit(app);
        QueueClickAndSpace(button);
        toolkit.ProcessMessages();
        ASSERT_EQ(events.clicks, 2) << "the queued input clicks the button of a form not held";

        form.HoldInput(true);
        QueueClickAndSpace(button);
        form.HoldInput(false);
        toolkit.ProcessMessages();
        EXPECT_EQ(events.clicks, 2) << "input queued before the hold ended clicked the button";
        EXPECT_TRUE(IsWindowEnabled(windows[0]));
    });
}

// Answers the next input box of this process: types the text, then presses the button.
std::thread AnswerInputBox(const std::wstring& text, int button) {
    return std::thread([text, button] {
        HWND box = WaitForShown(L"#32770", L"題名");
        if (box == nullptr) return;
        HWND edit = FindWindowExW(box, nullptr, L"Edit", nullptr);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        PostMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0);
    });
}

TEST(Win32ToolkitTest, InputBoxTellsCancelFromAnEmptyAnswer) {
    Win32Application app;
    Win32Toolkit toolkit(app);
    struct Case {
        std::wstring typed;
        int button;
        std::optional<std::wstring> expected;
    };
    // The last case types a text and cancels: the text must not come back. An empty text with OK
    // is an answer and gives an empty string.
    const Case cases[] = {{L"答え", IDOK, L"答え"}, {L"", IDOK, L""}, {L"捨てる", IDCANCEL, {}}};
    for (const Case& answer : cases) {
        std::thread user = AnswerInputBox(answer.typed, answer.button);
        EXPECT_EQ(toolkit.InputBox(L"入力してください", L"題名", L"既定", L"", 0), answer.expected);
        // Joined within the loop, so that a thread from one case cannot answer the box of the
        // next.
        user.join();
    }
}

// A click holds the form's input and shows a box, as a button's handling does, and notes
// which window is active when the box has closed and whether that window takes input.
class BoxShowingEvents final : public FormEvents {
public:
    BoxShowingEvents(Win32Form& form, Win32Toolkit& toolkit) : form_(form), toolkit_(toolkit) {}
    void OnLoad() override {}
    void OnClick(ControlId) override {
        form_.HoldInput(true);
        toolkit_.ShowMessage(L"終わりました", MessageIcon::Information);
        activeAfterBox = GetActiveWindow();
        enabledAfterBox = activeAfterBox != nullptr && IsWindowEnabled(activeAfterBox);
        form_.HoldInput(false);
        form_.Close();
    }
    void OnListChanged() override {}

    HWND activeAfterBox = nullptr;
    bool enabledAfterBox = true;

private:
    Win32Form& form_;
    Win32Toolkit& toolkit_;
};

TEST(Win32ToolkitTest, AFormThatHoldsItsInputIsActiveAgainAfterItsBoxAndStillHeld) {
    const DWORD formThread = GetCurrentThreadId();
    HWND shownForm = nullptr;
    std::thread user([formThread, &shownForm] {
        shownForm = WaitForShown(L"TolvexForm");
        HWND button = GetDlgItem(shownForm, ControlWindowId(comInstall0));
        PostMessageW(shownForm, WM_COMMAND, MAKEWPARAM(ControlWindowId(comInstall0), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
        HWND box = WaitForShown(L"#32770", L"Install");
        // Without the form or its box the test ends the form's loops.
        if (box == nullptr) PostThreadMessageW(formThread, WM_QUIT, 1, 0);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    Win32Application app;
    Win32Toolkit toolkit(app);
    Win32Form form(FmainLayout(), app);
    BoxShowingEvents events(form, toolkit);
    EXPECT_EQ(form.Run(events), 0);
    user.join();
    ASSERT_NE(shownForm, nullptr) << "the form never showed";
    EXPECT_EQ(events.activeAfterBox, shownForm);
    EXPECT_FALSE(events.enabledAfterBox);
}

// The first face name with a letter that has another case.
int CALLBACK FirstCasedFaceName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM name) {
    const std::wstring face = font->lfFaceName;
    if (std::none_of(face.begin(), face.end(), [](wchar_t c) { return std::iswupper(c); })) {
        return 1;
    }
    *reinterpret_cast<std::wstring*>(name) = face;
    return 0;
}

// A face of the system's own listing of every family is installed; the same name in
// other letter case, a name no family has and one too long for a face name are not.
TEST(Win32ToolkitTest, ScreenFontInstalledOnlyForAFaceNameExactlyAsListed) {
    std::wstring listed;
    LOGFONTW every{};
    every.lfCharSet = DEFAULT_CHARSET;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &every, FirstCasedFaceName, reinterpret_cast<LPARAM>(&listed), 0);
    ReleaseDC(nullptr, screen);
    ASSERT_FALSE(listed.empty()) << "the system listed no font";
    std::wstring otherCase = listed;
    for (wchar_t& c : otherCase) c = std::iswupper(c) ? std::towlower(c) : std::towupper(c);

    Win32Application app;
    Win32Toolkit toolkit(app);
    EXPECT_TRUE(toolkit.ScreenFontInstalled(listed)) << listed;
    EXPECT_TRUE(toolkit.ScreenFontInstalled(L"MS UI Gothic"));
    const std::wstring notInstalled[] = {otherCase, L"Tolvex No Such Face", std::wstring(40, L'A'),
                                         L""};
    for (const std::wstring& face : notInstalled) {
        EXPECT_FALSE(toolkit.ScreenFontInstalled(face)) << face;
    }
}

TEST(Win32ApplicationTest, FolderAndBaseNameComeFromTheExecutablePath) {
    EXPECT_EQ(FolderOfPath(L"C:\\Tools\\Install.exe"), L"C:\\Tools");
    // In the root the backslash stays, because C: alone means the current folder of that drive.
    EXPECT_EQ(FolderOfPath(L"C:\\Install.exe"), L"C:\\");
    // Only the part from the last dot on is cut off, so a dot within the name survives.
    EXPECT_EQ(BaseNameOfPath(L"C:\\Tools\\Set.Up.exe"), L"Set.Up");
    Win32Application app;
    // This is the name of the test program itself, so renaming that program fails the test.
    EXPECT_EQ(app.ExeBaseName(), L"win32_tests");
    EXPECT_EQ(app.Title(), L"Install");
    app.SetHelpFile(L"C:\\x\\Tolvex.hlp");
    EXPECT_EQ(app.HelpFile(), L"C:\\x\\Tolvex.hlp");
}

}  // namespace
}  // namespace tolvex::e2e
