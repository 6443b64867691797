// The dialog font: the first installed candidate at 9 points on every control.
#include <gtest/gtest.h>

#include "common/form_font.h"
#include "tests/support/dialog_world.h"

namespace tolvex::testing {
namespace {

const std::wstring kUiGothic = L"MS UI Gothic";
const std::wstring kPGothic = L"ＭＳ Ｐゴシック";
const std::wstring kGothic = L"ＭＳ ゴシック";
// Each of these must end up with the chosen face, charset 128 and 9 points, or with no change at
// all when no candidate is installed.
const std::vector<ControlId> kFontControls = {
    ControlId::Label1,      ControlId::comAllSelect, ControlId::lstInstalls,
    ControlId::comInstall0, ControlId::comInstall1,  ControlId::comExit,
    ControlId::Frame1,      ControlId::lblHint,      ControlId::comOP};
// Menu entries are looked up through FontOf like the controls, but their change lists must stay
// empty in every case.
const std::vector<ControlId> kMenus = {ControlId::m, ControlId::m_File, ControlId::m_Fol};

struct ChoiceCase {
    std::vector<std::wstring> installed;
    std::wstring applied;  // empty: nothing changes
};

TEST(FontChoice, StartUpAppliesTheFirstInstalledCandidate) {
    // The candidates' own order decides, not the order of the installed fonts: the first row lists
    // MS UI Gothic last and still gets it. The fourth row holds near misses in letter case, a
    // trailing space and a full-width space, so a name has to match exactly.
    const std::vector<ChoiceCase> cases = {
        {{L"Arial", kGothic, kPGothic, kUiGothic}, kUiGothic},
        {{kGothic, kPGothic}, kPGothic},
        {{L"Arial", kGothic}, kGothic},
        {{L"ms ui gothic", L"MS UI Gothic ", L"ＭＳ　ゴシック"}, L""},
        {{}, L""},
    };
    for (const ChoiceCase& c : cases) {
        DialogWorld world;
        world.StageProgramFiles();
        world.toolkit.screenFonts = c.installed;

        ASSERT_TRUE(world.Start());

        for (const ControlId control : kFontControls) {
            const HeadlessFont& font = world.form.FontOf(control);
            // Without a candidate not even the size may be set, so the list of changes itself has
            // to be empty.
            if (c.applied.empty()) {
                EXPECT_TRUE(font.changes.empty());
                continue;
            }
            EXPECT_EQ(font.name, c.applied);
            EXPECT_EQ(font.charset, 128);
            EXPECT_EQ(font.size, 9.0);
        }
        for (const ControlId menu : kMenus) EXPECT_TRUE(world.form.FontOf(menu).changes.empty());
    }
}

// StageProgramFiles is not called here, so Start fails, yet the font is already applied by then.
TEST(FontChoice, StartsBeforeTheRequiredFilesAreChecked) {
    DialogWorld world;
    world.toolkit.screenFonts = {kGothic};

    EXPECT_FALSE(world.Start());

    EXPECT_EQ(world.form.FontOf(ControlId::comExit).name, kGothic);
}

class ApplyFormFontTest : public ::testing::Test {
protected:
    HeadlessForm form{FmainLayout()};
};

// A Webdings font draws symbols, which another face would turn into letters, so it keeps its face
// and charset and takes only the size.
TEST_F(ApplyFormFontTest, SetsTheFaceBeforeTheCharsetAndKeepsWebdings) {
    HeadlessFont& symbols = form.FontOf(ControlId::comOP);
    symbols.name = L"Webdings";
    symbols.charset = 2;

    ApplyFormFont(form, kPGothic, L"9");

    EXPECT_EQ(form.FontOf(ControlId::comExit).changes,
              (std::vector<std::wstring>{L"Name", L"Charset", L"Size"}));
    EXPECT_EQ(symbols.name, L"Webdings");
    EXPECT_EQ(symbols.charset, 2);
    EXPECT_EQ(symbols.size, 9.0);
}

TEST_F(ApplyFormFontTest, LeavesControlsAtNinePointsAtTheirSize) {
    // Plain assignment is not recorded in changes, so the list checked below holds only what
    // ApplyFormFont did: no Size entry for the control already at 9, while 12 becomes 10.5.
    form.FontOf(ControlId::comExit).size = 9.0;
    form.FontOf(ControlId::Label1).size = 12.0;

    ApplyFormFont(form, kGothic, L"10.5");

    EXPECT_EQ(form.FontOf(ControlId::comExit).size, 9.0);
    EXPECT_EQ(form.FontOf(ControlId::comExit).changes,
              (std::vector<std::wstring>{L"Name", L"Charset"}));
    EXPECT_EQ(form.FontOf(ControlId::Label1).size, 10.5);
    EXPECT_EQ(form.FontOf(ControlId::lblHint).size, 10.5);
}

TEST_F(ApplyFormFontTest, GoesOnPastFontsThatCannotBeReadOrChanged) {
    // One font refuses writes and another has no readable name or size; the second must not be
    // written to at all, and comOP must still get its face.
    form.FontOf(ControlId::Label1).refuseChanges = true;
    form.FontOf(ControlId::comExit).name.reset();
    form.FontOf(ControlId::comExit).size.reset();

    ApplyFormFont(form, kGothic, L"9");

    EXPECT_EQ(form.FontOf(ControlId::Label1).name, L"MS Sans Serif");
    EXPECT_FALSE(form.FontOf(ControlId::comExit).name.has_value());
    EXPECT_TRUE(form.FontOf(ControlId::comExit).changes.empty());
    EXPECT_EQ(form.FontOf(ControlId::comOP).name, kGothic);
}

}  // namespace
}  // namespace tolvex::testing
