// What a screen reader is told and what the pointer shows: every control that takes the
// focus has a name, read from this process as a screen reader reads it; the bar without
// caption tells its name in a tooltip while the pointer rests on it.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/accessible.h"
#include "tests/e2e/driver/screen_image.h"
#include "tests/e2e/driver/tooltip.h"
#include "tests/e2e/driver/user_setting.h"
#include "tests/e2e/driver/windows_of_process.h"
#include "tests/e2e/driver/x_display.h"

#include <windows.h>

#include <commctrl.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

constexpr wchar_t kBarName[] = L"すべてチェック";

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom && !Empty(inner);
}

TEST_F(DialogTest, EveryControlThatTakesTheFocusHasItsNameForAScreenReader) {
    const DialogDriver dialog = StartDialog();
    const std::pair<ControlId, const wchar_t*> names[] = {
        {lstInstalls, L"ｲﾝｽﾄｰﾙする項目にチェックを入れてください"},
        {comInstall0, L"ｲﾝｽﾄｰﾙ"},
        {comInstall1, L"ｱﾝｲﾝｽﾄｰﾙ"},
        {comExit, L"終了"},
        {comAllSelect, kBarName},
        {comOP, L"詳細"}};
    for (const auto& [control, name] : names) {
        SCOPED_TRACE(static_cast<int>(control));
        const std::optional<AccessibleView> view = ReadAccessible(dialog.Control(control));
        ASSERT_TRUE(view.has_value()) << "no accessible object";
        EXPECT_EQ(view->name, name);
        // The rest is the system's own object of the control: it lies where the control is.
        EXPECT_TRUE(Inside(view->location, ScreenRect(dialog.Control(control))));
    }
    // Named, and still drawn without a caption.
    EXPECT_EQ(dialog.Text(comAllSelect), L"");
    EXPECT_TRUE(process_->Running());
}

// Puts the pointer on the point and lets it rest there.
bool RestPointerAt(POINT screen) {
    return RunOnDisplay("xdotool mousemove " + std::to_string(screen.x) + " " +
                        std::to_string(screen.y - 1) + " sleep 0.05 mousemove " +
                        std::to_string(screen.x) + " " + std::to_string(screen.y));
}

class TooltipTest : public DialogTest {
protected:
    ScopedOwnTitleBars titleBars_;
    ScopedScreenPixels screenPixels_;
};

TEST_F(TooltipTest, BarShowsItsNameInATooltipWhileThePointerRestsOnIt) {
    const DialogDriver dialog = StartDialog();
    ASSERT_TRUE(PointInto(dialog.Window()));
    const RECT bar = ScreenRect(dialog.Control(comAllSelect));
    const POINT middle{(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2};
    // Where a tooltip of the bar can show: around the pointer, on the screen.
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT around =
        Intersection({middle.x - 40, middle.y - 40, middle.x + 240, middle.y + 80}, screen);
    const ScreenImage before = ScreenImage::Capture(around);
    // Not even made yet: start-up does not pay for a window that it does not show.
    ASSERT_TRUE(TopLevelWindows(process_->Id(), TOOLTIPS_CLASSW).empty())
        << "a tooltip is made before the pointer comes over the bar";

    ASSERT_TRUE(RestPointerAt(middle));
    HWND tooltip = WaitFor([&] { return ShownTooltip(process_->Id()); });
    ASSERT_NE(tooltip, nullptr) << "no tooltip came up";
    EXPECT_EQ(TooltipText(tooltip, process_->Id()), kBarName);
    Sleep(300);  // until it has painted
    const RECT tip = ScreenRect(tooltip);
    ASSERT_TRUE(Inside(tip, around)) << "the tooltip is not beside the pointer";
    const ScreenImage shown = ScreenImage::Capture(around);
    EXPECT_TRUE(shown.Save(TestsDirectory() + L"\\tooltip.bmp"));
    // More than its border alone: over the list a tooltip differs from it in its border and
    // its text, not in its pale background.
    EXPECT_GT(shown.DifferingPixels(before, tip),
              2 * ((tip.right - tip.left) + (tip.bottom - tip.top)))
        << "the tooltip is not drawn";
    RECT inside = tip;
    InflateRect(&inside, -3, -3);
    const RECT text = shown.InkBounds(inside, GetSysColor(COLOR_INFOBK));
    // Seven characters as wide as they are high, more or less.
    EXPECT_GT(text.right - text.left, (text.bottom - text.top) * 5) << "no text in the tooltip";

    ASSERT_TRUE(PointInto(dialog.Window()));
    EXPECT_TRUE(WaitFor([&] { return ShownTooltip(process_->Id()) == nullptr; }))
        << "the tooltip stays after the pointer left the bar";
}

}  // namespace
}  // namespace tolvex::e2e
