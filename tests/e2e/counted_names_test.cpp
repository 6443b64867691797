// Keys whose names hold a NUL, made with the native calls as a hostile user makes them,
// below the command keys and their "command" subkeys: the dialog and the switches remove
// each as itself, whole, on the real registry.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/counted_key.h"
#include "tests/e2e/driver/switch_run.h"

namespace tolvex::e2e {
namespace {

using enum ControlId;

struct Place {
    Target target;
    int command;
    bool inCommandSubkey;  // else directly below the command key
};

struct NameCase {
    const char* name;
    std::wstring planted;
    Place places[2];
};

void PrintTo(const NameCase& value, std::ostream* out) { *out << value.name; }

std::wstring ParentOf(const Place& place) {
    const std::wstring key = CommandKey(place.target, place.command);
    return place.inCommandSubkey ? key + L"\\command" : key;
}

class CountedNamesTest : public DialogTest, public ::testing::WithParamInterface<NameCase> {
protected:
    void TearDown() override {
        for (const Place& place : GetParam().places) {
            RemoveCountedKey(ParentOf(place), GetParam().planted);
        }
        DialogTest::TearDown();
    }
    // The command keys of the places, and the planted name below each.
    void Plant() {
        for (const Place& place : GetParam().places) {
            if (!KeyExists(ParentOf(place))) {
                RegisterCommand(place.target, place.command, L"old", L"old command");
            }
            CreateCountedKey(ParentOf(place), GetParam().planted);
            ASSERT_EQ(CountedSubkeys(ParentOf(place)).size(), place.inCommandSubkey ? 1u : 2u);
        }
    }
    SwitchRunResult Run(const std::wstring& switches) {
        return RunWithSwitches(folder_.FilePath(L"Install.exe"), switches);
    }
};

TEST_P(CountedNamesTest, TheDialogAndTheSwitchesRemoveThemWhole) {
    Plant();
    {
        const DialogDriver dialog = StartDialog();
        EXPECT_TRUE(dialog.Enabled(comInstall1));
        ExpectSuccessBox(dialog, process_->Id(), comInstall1, kUninstalled);
        EXPECT_FALSE(dialog.Enabled(comInstall1));
    }
    process_.reset();
    for (const Place& place : GetParam().places) {
        EXPECT_FALSE(KeyExists(CommandKey(place.target, place.command)));
    }

    Plant();
    const SwitchRunResult installed = Run(L"/install");
    EXPECT_EQ(installed.exitCode, 0u) << installed.output;
    ExpectTheTenKeys(folder_.Path());
    for (const Place& place : GetParam().places) {
        const std::vector<std::wstring> left = CountedSubkeys(ParentOf(place));
        EXPECT_EQ(left, place.inCommandSubkey ? std::vector<std::wstring>{}
                                              : std::vector<std::wstring>{L"command"});
    }

    Plant();
    const SwitchRunResult uninstalled = Run(L"/uninstall");
    EXPECT_EQ(uninstalled.exitCode, 0u) << uninstalled.output;
    for (const Place& place : GetParam().places) {
        EXPECT_FALSE(KeyExists(CommandKey(place.target, place.command)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, CountedNamesTest,
    ::testing::Values(NameCase{"NulFirst",
                               std::wstring(L"\0x", 2),
                               {{Target::Files, 1, false}, {Target::Folders, 2, true}}},
                      NameCase{"NulInside",
                               std::wstring(L"a\0b", 3),
                               {{Target::Folders, 3, false}, {Target::Files, 4, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvex::e2e
