// The set-up dialog's window as the dialog logic drives it: its controls by name, the
// layout that describes them, the events the window raises, and the operations on its
// controls. Positions and sizes are in twips (1/1440 inch).
#pragma once

#include <string>

#include "platform/check_list.h"
#include "platform/form_controls.h"

namespace tolvex {

// The dialog's controls, named as in the dialog.
enum class ControlId {
    Fmain,
    Label1,
    comAllSelect,
    lstInstalls,
    comInstall0,
    comInstall1,
    comExit,
    Frame1,
    lblHint,
    comOP,
    m,
    m_File,
    m_Fol,
    // For whom the dialog works, and in one user's scope the button that starts the
    // program again for all users.
    lblScope,
    comAllUsers,
};

struct ControlLayout {
    ControlId id;
    ControlKind kind;
    std::wstring caption;
    TwipsRect bounds;  // relative to the parent's inner area; for Fmain its client size
    int tabOrder;      // -1 when the control takes no focus
    int helpTopic;     // 0 when the control has none
    ControlId parent;  // Fmain, Frame1 for lblHint, m for the menu entries
    // What a screen reader calls a control whose caption does not name it; empty when
    // the caption does. A button drawn without a caption also shows it as its tooltip.
    std::wstring name = {};
    // A button that starts something with an administrator's rights shows the shield.
    bool elevates = false;
};

// Raised by the window; the dialog logic implements them.
class FormEvents {
public:
    virtual ~FormEvents() = default;

    // Before the window is first shown. If it closes the form, the window never shows.
    virtual void OnLoad() = 0;
    // A click of a button or of a menu entry.
    virtual void OnClick(ControlId control) = 0;
    // After every change of the list's current item or of a check mark, by the user or
    // by code.
    virtual void OnListChanged() = 0;
};

class Form : public ControlCollection {
public:
    ~Form() override = default;

    virtual CheckList& Installs() = 0;
    virtual void SetEnabled(ControlId control, bool enabled) = 0;
    virtual bool Enabled(ControlId control) const = 0;
    // The text of a label; carriage return and line feed pairs break lines.
    virtual void SetText(ControlId control, const std::wstring& text) = 0;
    virtual std::wstring Text(ControlId control) const = 0;
    virtual TwipsRect Bounds(ControlId control) const = 0;
    virtual void SetMenuChecked(ControlId entry, bool checked) = 0;
    virtual bool MenuChecked(ControlId entry) const = 0;
    // Shows the menu as a pop-up at a point of the client area. Returns when the menu
    // has closed, after the click event of a chosen entry has run.
    virtual void PopupMenu(ControlId menu, int leftTwips, int topTwips) = 0;
    // Closes the window; with it the program ends.
    virtual void Close() = 0;
    // While held, the window takes no click, key or close from the user, as under a modal
    // box, so that a handler that yields to message processing is neither entered again
    // nor cut short; its pop-up menu and message boxes still work. On release, input that
    // came meanwhile is dropped and the focus goes back to where it was.
    virtual void HoldInput(bool held) = 0;
};

}  // namespace tolvex
