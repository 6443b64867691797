// The dialog while a walk yields to message processing: the clicks and the Escape that
// come through a yield neither start a second walk nor close the dialog in its middle.
#include <algorithm>

#include <gtest/gtest.h>

#include "registration/command_keys.h"
#include "tests/support/dialog_world.h"

namespace tolvex::testing {
namespace {

using enum ControlId;

class WalkInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.StageProgramFiles();
        // Nothing installed: all five commands start checked for both targets.
        ASSERT_TRUE(world.Start());
        // Enough subkeys under the first command key for its listing to yield twice.
        for (int i = 0; i < 120; ++i) {
            world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex1\\filler" + std::to_wstring(i));
        }
    }
    std::string CommandKeys() {
        std::string present;
        for (const CommandKeyPlace& place : kCommandKeys) {
            present += world.probe.Exists(kHkeyClassesRoot, place.commandSubkey) ? '1' : '0';
        }
        return present;
    }

    DialogWorld world;
};

// The user's clicks reach a held window's form and are dropped there; a click that a
// window delivers all the same (another program's button message) reaches the handler.
TEST_F(WalkInputTest, ClicksAndEscapeDuringTheWalkAreDroppedAndTheWalkEndsWithItsBox) {
    std::vector<bool> heldAtYields;
    world.toolkit.onYield = [&] {
        heldAtYields.push_back(world.form.InputHeld());
        // Once: a walk started inside the walk yields too.
        if (heldAtYields.size() > 1) return;
        for (const ControlId control : {comInstall0, comInstall1, comAllSelect, comExit}) {
            world.form.Click(control);
            world.fmain.OnClick(control);
        }
    };

    world.form.Click(comInstall0);

    ASSERT_GE(heldAtYields.size(), 2u) << "the walk did not yield";
    EXPECT_EQ(std::count(heldAtYields.begin(), heldAtYields.end(), false), 0)
        << "the form took input during the walk";
    ASSERT_EQ(world.toolkit.messages.size(), 1u) << "not one walk with one box";
    EXPECT_EQ(world.LastMessage(), L"インストールに成功しました！");
    EXPECT_EQ(CommandKeys(), "1111111111");
    EXPECT_FALSE(world.form.Closed()) << "Escape in the walk closed the dialog";

    // After the walk the dialog takes input again.
    world.toolkit.onYield = nullptr;
    EXPECT_FALSE(world.form.InputHeld());
    world.form.Click(comExit);
    EXPECT_TRUE(world.form.Closed());
}

}  // namespace
}  // namespace tolvex::testing
