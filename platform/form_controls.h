// The controls of a dialog window as the toolkit gives them: their kinds, where they lie,
// their fonts, and the window's collection of them. Positions and sizes are in twips
// (1/1440 inch).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvex {

enum class ControlKind { Window, Label, Button, CheckList, Frame, Menu, MenuEntry };

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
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

// One member of a dialog window's collection of controls.
class FormControl {
public:
    virtual ~FormControl() = default;

    // The name of the control's kind: "CommandButton", "ListBox", "Label", "Frame",
    // "Menu" (the menu and its entries).
    virtual std::wstring TypeName() const = 0;
    // Null when the control has no font.
    virtual ControlFont* Font() = 0;
};

// A dialog window's collection of controls.
class ControlCollection {
public:
    virtual ~ControlCollection() = default;

    // The controls in the order of the collection; the window itself is not among them.
    virtual std::vector<FormControl*> Controls() = 0;
};

}  // namespace tolvex
