#include "dialog/fmain_layout.h"

namespace tolvex {
namespace {

constexpr wchar_t kListLabel[] = L"ｲﾝｽﾄｰﾙする項目にチェックを入れてください";

// The window grows below the hint's frame, which ends at 3015, by the line of the scope
// (three lines of text at most) and, for one user, a row for its button.
constexpr int kScopeLineTop = 3090;
constexpr int kScopeLineHeight = 540;
constexpr int kAllUsersButtonTop = kScopeLineTop + kScopeLineHeight + 60;
constexpr int kAllUsersButtonHeight = 375;
constexpr int kMargin = 120;

std::vector<ControlLayout> SeedLayout(int clientHeight) {
    using enum ControlId;
    using enum ControlKind;
    return {
        {Fmain, Window, kFmainCaption, {0, 0, 4080, clientHeight}, -1, 0, Fmain},
        {Label1, Label, kListLabel, {240, 120, 3345, 180}, 8, 0, Fmain},
        // The bar and the list are named for screen readers: the bar by what it does,
        // the list by the label above it.
        {comAllSelect, Button, L"", {120, 480, 135, 1335}, 4, 8, Fmain, L"すべてチェック"},
        {lstInstalls, CheckList, L"", {240, 480, 2415, 1320}, 0, 16, Fmain, kListLabel},
        {comInstall0, Button, L"ｲﾝｽﾄｰﾙ", {2760, 480, 1095, 375}, 1, 5, Fmain},
        {comInstall1, Button, L"ｱﾝｲﾝｽﾄｰﾙ", {2760, 960, 1095, 375}, 2, 6, Fmain},
        {comExit, Button, L"終了", {2760, 1440, 1095, 375}, 3, 7, Fmain},
        {Frame1, Frame, L"ヒント", {60, 1920, 3975, 1095}, 6, 3, Fmain},
        {lblHint, Label, L"", {240, 240, 3375, 735}, 7, 3, Frame1},
        {comOP, Button, L"詳細", {2760, 2580, 1095, 375}, 5, 1, Fmain},
        {m, Menu, L"", {}, -1, 0, Fmain},
        {m_File, MenuEntry, L"ファイルに適用", {}, -1, 0, m},
        {m_Fol, MenuEntry, L"フォルダに適用", {}, -1, 0, m},
        {lblScope, Label, L"", {240, kScopeLineTop, 3720, kScopeLineHeight}, 9, 0, Fmain},
    };
}

std::vector<ControlLayout> AllUsersLayout() {
    return SeedLayout(kScopeLineTop + kScopeLineHeight + kMargin);
}

std::vector<ControlLayout> CurrentUserLayout() {
    std::vector<ControlLayout> layout =
        SeedLayout(kAllUsersButtonTop + kAllUsersButtonHeight + kMargin);
    layout.push_back({ControlId::comAllUsers,
                      ControlKind::Button,
                      L"すべてのユーザーに...",
                      {240, kAllUsersButtonTop, 2415, kAllUsersButtonHeight},
                      10,
                      0,
                      ControlId::Fmain,
                      L"",
                      true});
    return layout;
}

}  // namespace

const std::vector<ControlLayout>& FmainLayout(Scope scope) {
    static const std::vector<ControlLayout> allUsers = AllUsersLayout();
    static const std::vector<ControlLayout> currentUser = CurrentUserLayout();
    return scope == Scope::CurrentUser ? currentUser : allUsers;
}

}  // namespace tolvex
