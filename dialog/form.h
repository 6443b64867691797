// The dialog window as the dialog logic sees it: a layout that describes its controls,
// the events the window raises, and the operations on its controls. Positions and sizes
// are in twips (1/1440 inch).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
};

enum class ControlKind { Window, Label, Button, CheckList, Frame, Menu, MenuEntry };

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ControlLayout {
    ControlId id;
    ControlKind kind;
    std::wstring caption;
    TwipsRect bounds;  // relative to the parent's inner area; for Fmain its client size
    int tabOrder;      // -1 when the control takes no focus
    int helpTopic;     // 0 when the control has none
    ControlId parent;  // Fmain, Frame1 for lblHint, m for the menu entries
};

// The font of a control. Every property can fail to be read (no value) or to be set
// (false); callers go on with the next one.
class ControlFont {
public:
    virtual ~ControlFont() = default;

    virtual std::optional<std::wstring> Name() const = 0;
    virtual bool SetName(const std::wstring& faceName) = 0;
    virtual std::optional<int> Charset() const = 0;
    virtual bool SetCharset(int charset) = 0;
    // The size in points.
    virtual std::optional<double> Size() const = 0;
    virtual bool SetSize(double points) = 0;
};

// One member of the dialog's collection of controls.
class FormControl {
public:
    virtual ~FormControl() = default;

    // The name of the control's kind: "CommandButton", "ListBox", "Label", "Frame",
    // "Menu" (the menu and its entries).
    virtual std::wstring TypeName() const = 0;
    // Null when the control has no font.
    virtual ControlFont* Font() = 0;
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

// The check-box list.
class CheckList {
public:
    virtual ~CheckList() = default;

    virtual void Clear() = 0;
    virtual void AddItem(const std::wstring& text, int index) = 0;
    virtual int ItemCount() const = 0;
    virtual std::wstring ItemText(int index) const = 0;
    virtual bool Checked(int index) const = 0;
    virtual void SetChecked(int index, bool checked) = 0;
    virtual std::int32_t ItemData(int index) const = 0;
    virtual void SetItemData(int index, std::int32_t data) = 0;
    // The current item, -1 when there is none.
    virtual int CurrentIndex() const = 0;
};

class Form {
public:
    virtual ~Form() = default;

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
    // The dialog's controls in the order of its collection; the window itself is not
    // among them.
    virtual std::vector<FormControl*> Controls() = 0;
};

}  // namespace tolvex
