// What the administrator chose is kept: the commands and TARGETS of the install carry over
// to a higher version and to a repair, and a new TARGETS given to the installed package
// applies; removing it takes no TARGETS into account.
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "tests/e2e/package/msi_fixture.h"

namespace tolvex::e2e {
namespace {

using KeySet = std::set<std::pair<Target, int>>;

// The command keys that are there.
KeySet PresentKeys() {
    KeySet present;
    for (const Target target : {Target::Files, Target::Folders}) {
        for (int command = 1; command <= 5; ++command) {
            if (KeyExists(CommandKey(target, command))) present.insert({target, command});
        }
    }
    return present;
}

const KeySet kFolders24 = {{Target::Folders, 2}, {Target::Folders, 4}};
const KeySet kFiles24 = {{Target::Files, 2}, {Target::Files, 4}};

TEST_F(MsiTest, TheChosenCommandsAndTargetsLastThroughUpgradeMaintenanceAndRepair) {
    ASSERT_EQ(InstallPackage(kPackage, L"ADDLOCAL=Command2,Command4 TARGETS=folders"), 0u);
    ASSERT_EQ(PresentKeys(), kFolders24);

    ASSERT_EQ(InstallPackage(kNewerPackage), 0u);
    EXPECT_EQ(PresentKeys(), kFolders24) << "after the upgrade";
    EXPECT_EQ(DefaultValue(CommandKey(Target::Folders, 4)), kNewerCaptions[3]);

    ASSERT_EQ(InstallPackage(kNewerPackage, L"TARGETS=files"), 0u);
    EXPECT_EQ(PresentKeys(), kFiles24) << "after a new TARGETS";

    ASSERT_EQ(InstallPackage(kNewerPackage, L"REINSTALL=ALL REINSTALLMODE=amus"), 0u);
    EXPECT_EQ(PresentKeys(), kFiles24) << "after a repair";

    EXPECT_EQ(Msiexec(L"/x \"" + MsiPath(kNewerPackage) + L"\" TARGETS=bogus"), 0u);
    EXPECT_TRUE(InstalledProducts().empty()) << "an unknown TARGETS blocks the removal";
    EXPECT_TRUE(NoCommandKeyLeft());
}

}  // namespace
}  // namespace tolvex::e2e
