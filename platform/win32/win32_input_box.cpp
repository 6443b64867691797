/*
 * Builds a small dialog in memory, runs it modally and hands back the typed text. RunInputBox
 * assembles the template with DialogTemplate and passes an InputBoxState on its own stack through
 * lParam. InputBoxProc stores that pointer in the dialog at WM_INITDIALOG, and the later messages
 * find it there. OnCommand fills in the answer only for OK, so every other way out returns no
 * value.
 */
#include "platform/win32/win32_input_box.h"

#include <cstdint>
#include <vector>

#include "platform/win32/win32_window.h"

#include <windows.h>

namespace tolvex {
namespace {

constexpr WORD kPromptId = 100;
constexpr WORD kAnswerId = 101;
// Predefined class atoms of dialog templates, which stand in place of a class name.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;

// The parts of an in-memory dialog template, written as the WORDs that
// DialogBoxIndirectParamW reads.
class DialogTemplate {
public:
    // The order of the writes is the layout of DLGTEMPLATE: style, extended style, item count,
    // bounds, menu, class, title and font. A word more or less would shift all that follows.
    DialogTemplate(DWORD style, short width, short height, const wchar_t* font, WORD points) {
        Write(style);
        Write(DWORD{0});
        // An index rather than a pointer, because the vector may move as it grows; Add counts up
        // the item number here.
        countAt_ = words_.size();
        words_.push_back(0);
        Write(short{0}, short{0}, width, height);
        words_.push_back(0);  // no menu
        words_.push_back(0);  // the standard dialog class
        words_.push_back(0);  // no title; it is set at initialisation
        // Point size and face name are read only because the style holds DS_SETFONT; the two
        // belong together.
        words_.push_back(points);
        Text(font);
    }

    void Add(WORD classAtom, WORD id, DWORD style, short x, short y, short width, short height,
             const wchar_t* text) {
        while (words_.size() % 2 != 0) words_.push_back(0);  // DWORD alignment
        // Every control is a visible child, so callers pass only the styles that differ.
        Write(style | WS_CHILD | WS_VISIBLE);
        Write(DWORD{0});
        Write(x, y, width, height);
        words_.push_back(id);
        // 0xFFFF announces that the next word is a class atom and not the first letter of a class
        // name.
        words_.push_back(0xFFFF);
        words_.push_back(classAtom);
        Text(text);
        words_.push_back(0);  // no creation data
        ++words_[countAt_];
    }

    // The pointer is good only until the next Add, which may reallocate the words.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Write(DWORD value) {
        // Low word first, as a DWORD lies in memory on little-endian Windows.
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void Write(short x, short y, short width, short height) {
        for (short value : {x, y, width, height}) words_.push_back(static_cast<WORD>(value));
    }
    void Text(const wchar_t* text) {
        for (; *text != L'\0'; ++text) words_.push_back(static_cast<WORD>(*text));
        words_.push_back(0);
    }

    std::vector<WORD> words_;
    std::size_t countAt_ = 0;
};

// Lives only while the dialog runs, so it can refer to the caller's request instead of copying it.
struct InputBoxState {
    const InputBoxContent& request;
    std::optional<std::wstring> answer;
};

INT_PTR OnInitDialog(HWND dialog, const InputBoxState& state) {
    SetWindowTextW(dialog, state.request.title.c_str());
    SetDlgItemTextW(dialog, kPromptId, state.request.prompt.c_str());
    SetDlgItemTextW(dialog, kAnswerId, state.request.defaultAnswer.c_str());
    HWND answer = GetDlgItem(dialog, kAnswerId);
    // Selects the whole default answer, so that typing replaces it.
    SendMessageW(answer, EM_SETSEL, 0, -1);
    SetFocus(answer);
    return FALSE;  // the focus is set
}

INT_PTR OnCommand(HWND dialog, InputBoxState& state, WORD id) {
    switch (id) {
        case IDOK:
            // Read while the edit field still exists; an empty text still counts as an answer,
            // unlike Cancel.
            state.answer = WindowText(GetDlgItem(dialog, kAnswerId));
            EndDialog(dialog, IDOK);
            return TRUE;
        // Esc and the close box arrive as IDCANCEL too, and the answer stays without a value.
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        // Does not end the dialog, so the typed text remains while the help is open.
        case IDHELP:
            OpenHelpTopic(dialog, state.request.helpFile, state.request.helpTopic);
            return TRUE;
        default:
            return FALSE;
    }
}

INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        return OnInitDialog(dialog, *reinterpret_cast<const InputBoxState*>(lParam));
    }
    auto* state = reinterpret_cast<InputBoxState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // Some messages, such as WM_SETFONT, come before WM_INITDIALOG, when no state is stored yet.
    if (state == nullptr) return FALSE;
    switch (message) {
        case WM_COMMAND:
            return OnCommand(dialog, *state, LOWORD(wParam));
        case WM_HELP:
            OpenHelpTopic(dialog, state->request.helpFile, state->request.helpTopic);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

std::optional<std::wstring> RunInputBox(HWND owner, const InputBoxContent& request) {
    // 240 by 90 are dialog units, which follow the font's size, so the box grows with its text.
    DialogTemplate dialog(
        DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 240, 90,
        L"MS UI Gothic", 9);
    // SS_NOPREFIX shows an & in the prompt as it is instead of underlining the next letter. The
    // text itself is set in OnInitDialog.
    dialog.Add(kStaticClass, kPromptId, SS_LEFT | SS_NOPREFIX, 7, 7, 170, 50, L"");
    dialog.Add(kButtonClass, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 184, 7, 50, 14, L"OK");
    dialog.Add(kButtonClass, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 184, 25, 50, 14, L"キャンセル");
    if (!request.helpFile.empty()) {
        dialog.Add(kButtonClass, IDHELP, BS_PUSHBUTTON | WS_TABSTOP, 184, 43, 50, 14,
                   L"ヘルプ(&H)");
    }
    // The Tab key follows the order of the Add calls, so the field comes after the buttons;
    // OnInitDialog gives it the first focus.
    dialog.Add(kEditClass, kAnswerId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 66, 227, 14, L"");
    InputBoxState state{request, std::nullopt};
    // Returns only after EndDialog, so state outlives each use of its pointer. If the dialog
    // cannot be created, the result is the same as for Cancel.
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), owner, InputBoxProc,
                            reinterpret_cast<LPARAM>(&state));
    return state.answer;
}

}  // namespace tolvex
