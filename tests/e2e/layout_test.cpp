// The dialog's window and controls as they are placed on the screen at 96 dpi, where
// 15 twips are one pixel.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"

namespace tolvex::e2e {
namespace {

using enum ControlId;

// The control's rectangle relative to the dialog's client area.
RECT ClientRect(const DialogDriver& dialog, ControlId control) {
    RECT rect{};
    GetWindowRect(dialog.Control(control), &rect);
    MapWindowPoints(nullptr, dialog.Window(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST_F(DialogTest, ControlsLieWhereTheLayoutPutsThem) {
    const DialogDriver dialog = StartDialog();
    ASSERT_EQ(GetDpiForWindow(dialog.Window()), 96u) << "the test expects the default dpi";
    RECT client{};
    GetClientRect(dialog.Window(), &client);
    EXPECT_EQ(client.right, 272);
    // Below the hint's frame, which ends at 201, the line of the scope adds a strip.
    EXPECT_EQ(client.bottom, 250);

    struct Placement {
        ControlId control;
        RECT expected;
    };
    const Placement placements[] = {
        {comAllSelect, {8, 32, 17, 121}},  {lstInstalls, {16, 32, 177, 120}},
        {comInstall0, {184, 32, 257, 57}}, {comInstall1, {184, 64, 257, 89}},
        {comExit, {184, 96, 257, 121}},    {Frame1, {4, 128, 269, 201}},
        {lblHint, {20, 144, 245, 193}},    {comOP, {184, 172, 257, 197}},
    };
    for (const Placement& placement : placements) {
        const RECT actual = ClientRect(dialog, placement.control);
        EXPECT_EQ(actual.left, placement.expected.left) << static_cast<int>(placement.control);
        EXPECT_EQ(actual.top, placement.expected.top) << static_cast<int>(placement.control);
        EXPECT_EQ(actual.right, placement.expected.right) << static_cast<int>(placement.control);
        EXPECT_EQ(actual.bottom, placement.expected.bottom) << static_cast<int>(placement.control);
    }
    // The label sizes itself to its one line of text.
    const RECT label = ClientRect(dialog, Label1);
    EXPECT_EQ(label.left, 16);
    EXPECT_EQ(label.top, 8);
    EXPECT_GT(label.right - label.left, 100);
    EXPECT_LT(label.bottom - label.top, 30);
    // The scope's line sizes itself to its two lines below the frame.
    const RECT scope = ClientRect(dialog, lblScope);
    EXPECT_EQ(scope.left, 16);
    EXPECT_EQ(scope.top, 206);
    EXPECT_GT(scope.bottom - scope.top, 20);
    EXPECT_LE(scope.right, 272);
    EXPECT_LE(scope.bottom, 250);
}

TEST_F(DialogTest, TheButtonForAllUsersLiesBelowTheScopesLineForOneUser) {
    const DialogDriver dialog = StartDialog(L"Install.exe", L"/currentuser");
    RECT client{};
    GetClientRect(dialog.Window(), &client);
    EXPECT_EQ(client.right, 272);
    EXPECT_EQ(client.bottom, 279);
    const RECT button = ClientRect(dialog, comAllUsers);
    EXPECT_EQ(button.left, 16);
    EXPECT_EQ(button.top, 246);
    EXPECT_EQ(button.right, 177);
    EXPECT_EQ(button.bottom, 271);
    EXPECT_EQ(ClientRect(dialog, comOP).top, 172) << "the seed's controls stay";
}

TEST_F(DialogTest, WindowIsAFixedDialogOutOfTheTaskBar) {
    const DialogDriver dialog = StartDialog();
    const LONG_PTR style = GetWindowLongPtrW(dialog.Window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(GetWindowLongPtrW(dialog.Window(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_NE(GetWindow(dialog.Window(), GW_OWNER), nullptr);
    EXPECT_EQ(GetMenu(dialog.Window()), nullptr);
}

TEST_F(DialogTest, FocusMovesInTheTabOrderAndNoButtonIsTheDefault) {
    const DialogDriver dialog = StartDialog();
    // Focusable controls in the order of the focus; the disabled uninstall button is
    // passed over by the keyboard but keeps its place.
    const ControlId order[] = {lstInstalls, comInstall0, comInstall1, comExit, comAllSelect, comOP};
    std::vector<HWND> stops;
    for (HWND child = GetWindow(dialog.Window(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) stops.push_back(child);
    }
    ASSERT_EQ(stops.size(), std::size(order));
    for (std::size_t index = 0; index < stops.size(); ++index) {
        EXPECT_EQ(stops[index], dialog.Control(order[index])) << index;
    }
    for (ControlId button : {comAllSelect, comInstall0, comInstall1, comExit, comOP}) {
        EXPECT_EQ(GetWindowLongPtrW(dialog.Control(button), GWL_STYLE) & BS_TYPEMASK,
                  BS_PUSHBUTTON);
    }
    // The details button is in front of the frame it lies on.
    bool detailsSeen = false;
    for (HWND child = GetWindow(dialog.Window(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (child == dialog.Control(comOP)) detailsSeen = true;
        if (child == dialog.Control(Frame1)) {
            EXPECT_TRUE(detailsSeen);
        }
    }
}

}  // namespace
}  // namespace tolvex::e2e
