// Test equipment, not part of the program: runs the set-up dialog's start-up on the real
// toolkit without showing the window, and writes the font of every control before and
// after it to the file fonts.txt beside itself, one line each, in UTF-8:
// "before" or "after", the control's type name, face name, character set and size.
#include <filesystem>
#include <fstream>
#include <string>

#include "app/win32/win32_form.h"
#include "dialog/fmain.h"
#include "dialog/fmain_layout.h"
#include "platform/win32/win32_platform.h"

#include <windows.h>

#include <commctrl.h>

namespace {

std::string Utf8(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void WriteFonts(std::ofstream& out, const char* when, tolvex::Form& form) {
    for (tolvex::FormControl* control : form.Controls()) {
        out << when << '|' << Utf8(control->TypeName());
        if (const tolvex::ControlFont* font = control->Font()) {
            out << '|' << Utf8(font->Name().value_or(L"?")) << '|' << font->Charset().value_or(-1)
                << '|' << font->Size().value_or(-1);
        }
        out << '\n';
    }
}

// Passes the events on to the dialog, and ends it after its load event.
class ProbeEvents final : public tolvex::FormEvents {
public:
    ProbeEvents(tolvex::Fmain& dialog, tolvex::Form& form, const std::filesystem::path& report)
        : dialog_(dialog), form_(form), out_(report, std::ios::binary) {}

    void OnLoad() override {
        WriteFonts(out_, "before", form_);
        dialog_.OnLoad();
        WriteFonts(out_, "after", form_);
        out_.close();
        form_.Close();
    }
    void OnClick(tolvex::ControlId control) override { dialog_.OnClick(control); }
    void OnListChanged() override { dialog_.OnListChanged(); }

private:
    tolvex::Fmain& dialog_;
    tolvex::Form& form_;
    std::ofstream out_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    tolvex::Win32Platform world;
    tolvex::Win32Form form(tolvex::FmainLayout(), world.app);
    tolvex::Fmain dialog(world.services, form, world.account);
    ProbeEvents events(dialog, form, std::filesystem::path(world.app.Folder()) / L"fonts.txt");
    return form.Run(events);
}
