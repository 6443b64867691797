#include "dialog/fmain.h"

#include <array>

#include "common/form_font.h"
#include "dialog/hint_text.h"
#include "dialog/shortened_path.h"
#include "registration/fault_texts.h"
#include "registration/program_files.h"
#include "registration/scope_texts.h"
#include "registration/startup_checks.h"
#include "registration/target_flags.h"
#include "settings/add_backslash.h"
#include "settings/settings_file.h"

namespace tolvex {
namespace {

const std::array<const wchar_t*, 3> kFontCandidates = {L"MS UI Gothic", L"ＭＳ Ｐゴシック",
                                                       L"ＭＳ ゴシック"};
constexpr const wchar_t* kFontSize = L"9";
constexpr const wchar_t* kMissingFileMessage =
    L"次のファイルが存在しません。インストールに必要です";

}  // namespace

void Fmain::OnLoad() {
    appDir_ = AddBackslash(services_.app.Folder());
    if (!ProgramFolderReachable()) {
        form_.Close();
        return;
    }
    ChooseFont();
    if (!RequiredFilesPresent()) {
        form_.Close();
        return;
    }
    services_.app.SetHelpFile(appDir_ + kHelpFile);
    ShowScope();
    if (!FillList()) {
        form_.SetEnabled(ControlId::comInstall1, false);
        SelectAll();
    }
    OnListChanged();
}

void Fmain::OnClick(ControlId control) {
    // The entries of the pop-up menu are chosen within the details button's handling.
    if (control == ControlId::m_File || control == ControlId::m_Fol) {
        form_.SetMenuChecked(control, !form_.MenuChecked(control));
        return;
    }
    // A walk yields to message processing; a click or an Escape that comes through a
    // yield would start a walk inside the walk, or close the dialog in its middle.
    if (handlingClick_) return;
    handlingClick_ = true;
    form_.HoldInput(true);
    switch (control) {
        case ControlId::comExit:
            form_.Close();
            break;
        case ControlId::comInstall0:
            ApplyRegistration(Registration::Install);
            break;
        case ControlId::comInstall1:
            ApplyRegistration(Registration::Uninstall);
            break;
        case ControlId::comAllSelect:
            SelectAll();
            break;
        case ControlId::comOP:
            ShowDetails();
            break;
        case ControlId::comAllUsers:
            StartForAllUsers();
            break;
        default:
            break;
    }
    form_.HoldInput(false);
    handlingClick_ = false;
}

void Fmain::OnListChanged() {
    CheckList& list = form_.Installs();
    bool anyChecked = false;
    for (int index = 0; index < list.ItemCount() && !anyChecked; ++index) {
        anyChecked = list.Checked(index);
    }
    form_.SetEnabled(ControlId::comInstall0, anyChecked);
    // The leading escape indents the hint by one space. Without a valid current item HintText
    // gives the empty text, and the label shows just that space.
    form_.SetText(ControlId::lblHint, ExpandHintText(L"\\s" + HintText(list.CurrentIndex())));
}

void Fmain::ChooseFont() {
    for (const wchar_t* candidate : kFontCandidates) {
        if (FontInstalled(services_.toolkit, candidate)) {
            ApplyFormFont(form_, candidate, kFontSize);
            return;
        }
    }
}

bool Fmain::ProgramFolderReachable() {
    const FolderFault fault = ProgramFolderFault(services_, appDir_);
    if (fault == FolderFault::None) return true;
    const FaultText& text = TextOf(fault);
    const std::wstring folder = SuggestedFolder(scope_, account_.Facts().userPrograms);
    services_.toolkit.ShowMessage(std::wstring(text.boxWhy) + L"\r\n\r\n" +
                                      ShortenedPath(services_.app.Folder()) + L"\r\n\r\n" +
                                      WithSuggestedFolder(text.boxWhatToDo, folder),
                                  MessageIcon::Error);
    return false;
}

bool Fmain::RequiredFilesPresent() {
    const wchar_t* missing = MissingRequiredFile(services_, appDir_);
    if (missing == nullptr) return true;
    services_.toolkit.ShowMessage(std::wstring(kMissingFileMessage) + L"\r\n" + missing,
                                  MessageIcon::Error);
    return false;
}

bool Fmain::FillList() {
    CheckList& list = form_.Installs();
    list.Clear();
    // The five captions of one reading of the settings file, then the registry.
    settings_ = ReadSettings(services_, IniFilePath(services_));
    std::array<std::wstring, kCommandCount> captions;
    for (int command = 1; command <= kCommandCount; ++command) {
        captions[static_cast<std::size_t>(command - 1)] =
            CommandCaption(services_, settings_, command);
    }
    const CommandKeySet installed = InstalledCommandKeys(services_, scope_);
    for (int command = 1; command <= kCommandCount; ++command) {
        const int index = command - 1;
        list.AddItem(captions[static_cast<std::size_t>(index)], index);
        std::int32_t flags = 0;
        if (installed[static_cast<std::size_t>(index)] == KeyPresence::Present) flags = TargetFiles;
        if (installed[kCommandCount + static_cast<std::size_t>(index)] == KeyPresence::Present) {
            flags |= TargetFolders;
        }
        if (flags != 0) {
            list.SetChecked(index, true);
        } else {
            flags = kBothTargets;
        }
        list.SetItemData(index, flags);
    }
    return AnyKeyMayBeThere(installed);
}

void Fmain::SelectAll() {
    CheckList& list = form_.Installs();
    // Changes the check marks alone; the target flags in the item data stay as they were.
    for (int index = 0; index < kCommandCount; ++index) list.SetChecked(index, true);
}

}  // namespace tolvex
