#include "dialog/fmain.h"

#include <array>

#include "common/form_font.h"
#include "dialog/hint_text.h"
#include "dialog/program_files.h"
#include "dialog/startup_checks.h"
#include "dialog/target_flags.h"
#include "registry/key_ops.h"
#include "settings/add_backslash.h"
#include "settings/settings_file.h"

namespace tolvex {
namespace {

const std::array<const wchar_t*, 3> kFontCandidates = {L"MS UI Gothic", L"ＭＳ Ｐゴシック",
                                                       L"ＭＳ ゴシック"};
constexpr const wchar_t* kFontSize = L"9";
constexpr const wchar_t* kMissingFileMessage =
    L"次のファイルが存在しません。インストールに必要です";
constexpr const wchar_t* kFolderNotInCodePageMessage =
    L"このフォルダのパスには、この環境で扱えない文字が含まれています。インストールできません";
constexpr const wchar_t* kPathTooLongMessage =
    L"このフォルダのパスが長すぎます。インストールできません";
constexpr const wchar_t* kPercentInFolderMessage =
    L"このフォルダのパスには、コマンドラインに使えない文字「%」が含まれています。"
    L"インストールできません";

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
    if (FillList() == 0) {
        form_.SetEnabled(ControlId::comInstall1, false);
        SelectAll();
    }
    OnListChanged();
}

void Fmain::OnClick(ControlId control) {
    switch (control) {
        case ControlId::comExit:
            form_.Close();
            break;
        case ControlId::comInstall0:
            ApplyRegistration(0);
            break;
        case ControlId::comInstall1:
            ApplyRegistration(1);
            break;
        case ControlId::comAllSelect:
            SelectAll();
            break;
        case ControlId::comOP:
            ShowDetails();
            break;
        case ControlId::m_File:
        case ControlId::m_Fol:
            form_.SetMenuChecked(control, !form_.MenuChecked(control));
            break;
        default:
            break;
    }
}

void Fmain::OnListChanged() {
    CheckList& list = form_.Installs();
    bool anyChecked = false;
    for (int index = 0; index < list.ItemCount() && !anyChecked; ++index) {
        anyChecked = list.Checked(index);
    }
    form_.SetEnabled(ControlId::comInstall0, anyChecked);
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
    const wchar_t* message = nullptr;
    switch (ProgramFolderFault(services_, appDir_)) {
        case FolderFault::None:
            return true;
        case FolderFault::NotInCodePage:
            message = kFolderNotInCodePageMessage;
            break;
        case FolderFault::PathTooLong:
            message = kPathTooLongMessage;
            break;
        case FolderFault::PercentInPath:
            message = kPercentInFolderMessage;
            break;
    }
    services_.toolkit.ShowMessage(std::wstring(message) + L"\r\n" + services_.app.Folder(),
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

std::int32_t Fmain::FillList() {
    CheckList& list = form_.Installs();
    list.Clear();
    const std::wstring settingsFile = IniFilePath(services_);
    std::int32_t sum = 0;
    for (int command = 1; command <= kCommandCount; ++command) {
        const int index = command - 1;
        list.AddItem(CommandCaption(services_, settingsFile, command), index);
        std::int32_t flags = 0;
        if (KeyExists(services_, kHkeyClassesRoot, CommandKeyOf(TargetFiles, command).key)) {
            flags = TargetFiles;
        }
        if (KeyExists(services_, kHkeyClassesRoot, CommandKeyOf(TargetFolders, command).key)) {
            flags |= TargetFolders;
        }
        sum += flags;
        if (flags != 0) {
            list.SetChecked(index, true);
        } else {
            flags = kBothTargets;
        }
        list.SetItemData(index, flags);
    }
    return sum;
}

void Fmain::SelectAll() {
    CheckList& list = form_.Installs();
    for (int index = 0; index < kCommandCount; ++index) list.SetChecked(index, true);
}

}  // namespace tolvex
