#include "dialog/fmain.h"

#include <array>

#include "common/form_font.h"
#include "dialog/hint_text.h"
#include "dialog/target_flags.h"
#include "settings/add_backslash.h"
#include "settings/ansi_paths.h"
#include "settings/file_checks.h"
#include "settings/settings_file.h"

namespace tolvex {
namespace {

const std::array<const wchar_t*, 3> kFontCandidates = {L"MS UI Gothic", L"ＭＳ Ｐゴシック",
                                                       L"ＭＳ ゴシック"};
constexpr const wchar_t* kFontSize = L"9";
const std::array<const wchar_t*, 2> kRequiredFiles = {L"Tolvex.Dll", L"Install.ini"};
constexpr const wchar_t* kHelpFile = L"Tolvex.hlp";
constexpr const wchar_t* kMissingFileMessage =
    L"次のファイルが存在しません。インストールに必要です";
constexpr const wchar_t* kFolderNotInCodePageMessage =
    L"このフォルダのパスには、この環境で扱えない文字が含まれています。インストールできません";
constexpr const wchar_t* kPathTooLongMessage =
    L"このフォルダのパスが長すぎます。インストールできません";
constexpr const wchar_t* kPercentInFolderMessage =
    L"このフォルダのパスには、コマンドラインに使えない文字「%」が含まれています。"
    L"インストールできません";

// The shell fills in its placeholders (%1, %*, %USERNAME%, ...) anywhere in a command
// line, the program's path included, and no escape for '%' is documented there.
bool CommandLineTakesFolder(const std::wstring& folder) {
    return folder.find(L'%') == std::wstring::npos;
}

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

// Every file the program names goes through an ANSI call; a folder those calls cannot
// spell or reach would make them name another folder's files, or none. A folder with a
// '%' would make the command lines run another folder's program.
bool Fmain::ProgramFolderReachable() {
    const std::array<std::wstring, 4> paths = {appDir_ + kRequiredFiles[0],
                                               appDir_ + kRequiredFiles[1], appDir_ + kHelpFile,
                                               IniFilePath(services_)};
    const wchar_t* message = nullptr;
    switch (CheckAnsiPaths(services_, appDir_, paths)) {
        case AnsiPathFault::None:
            if (CommandLineTakesFolder(appDir_)) return true;
            message = kPercentInFolderMessage;
            break;
        case AnsiPathFault::FolderNotInCodePage:
            message = kFolderNotInCodePageMessage;
            break;
        case AnsiPathFault::PathTooLong:
            message = kPathTooLongMessage;
            break;
    }
    services_.toolkit.ShowMessage(std::wstring(message) + L"\r\n" + services_.app.Folder(),
                                  MessageIcon::Error);
    return false;
}

bool Fmain::RequiredFilesPresent() {
    for (const wchar_t* file : kRequiredFiles) {
        if (!FileExists(services_, appDir_ + file)) {
            services_.toolkit.ShowMessage(std::wstring(kMissingFileMessage) + L"\r\n" + file,
                                          MessageIcon::Error);
            return false;
        }
    }
    return true;
}

std::int32_t Fmain::FillList() {
    CheckList& list = form_.Installs();
    list.Clear();
    const std::wstring settingsFile = IniFilePath(services_);
    const CommandKeySet installed = InstalledCommandKeys(services_);
    std::int32_t sum = 0;
    for (int command = 1; command <= kCommandCount; ++command) {
        const int index = command - 1;
        const std::wstring section = L"Menu" + std::to_wstring(command);
        list.AddItem(GetIniString(services_, settingsFile, section, L"Title", L""), index);
        std::int32_t flags = 0;
        if (installed[static_cast<std::size_t>(index)]) flags = TargetFiles;
        if (installed[kCommandCount + static_cast<std::size_t>(index)]) flags |= TargetFolders;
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
