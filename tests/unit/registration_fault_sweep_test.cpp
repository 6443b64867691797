// Every registry call of an install and of an uninstall made to fail in turn. A success
// box must mean that the registry holds exactly the commands asked for; a failed write
// must stop the walk there, leaving the keys after it as they were.
#include <gtest/gtest.h>

#include "registration/command_keys.h"
#include "tests/support/dialog_world.h"

namespace tolvex::testing {
namespace {

struct Walk {
    const char* name;
    int button;                                        // 0 install, 1 uninstall
    std::vector<std::pair<int, std::int32_t>> chosen;  // checked items and their data
};

class FaultSweepTest : public ::testing::TestWithParam<Walk> {
protected:
    static std::wstring KeyPath(int key) { return kCommandKeys[key].key; }

    // A world with every command key installed under an old caption, and the walk's
    // items chosen.
    static void Prepare(DialogWorld& world) {
        world.StageProgramFiles();
        for (int key = 0; key < 10; ++key) {
            world.probe.Create(kHkeyClassesRoot, KeyPath(key) + L"\\command");
            world.probe.Create(kHkeyClassesRoot, KeyPath(key) + L"\\old");
        }
        ASSERT_TRUE(world.Start());
        HeadlessCheckList& list = world.form.List();
        for (int index = 0; index < 5; ++index) list.SetChecked(index, false);
        for (const auto& [index, data] : GetParam().chosen) {
            list.SetChecked(index, true);
            list.SetItemData(index, data);
        }
    }

    bool Wanted(int key) const {
        if (GetParam().button != 0) return false;
        for (const auto& [index, data] : GetParam().chosen) {
            const CommandKeyPlace& place = kCommandKeys[key];
            if (index == place.command - 1 && (data & place.target) != 0) return true;
        }
        return false;
    }

    // "done", "absent" or "old" for one key: written as asked, removed, or untouched.
    static std::string KeyState(DialogWorld& world, int key) {
        const std::wstring path = KeyPath(key);
        if (!world.probe.Exists(kHkeyClassesRoot, path)) return "absent";
        if (world.probe.Exists(kHkeyClassesRoot, path + L"\\old")) return "old";
        const auto caption = world.probe.Bytes(kHkeyClassesRoot, path);
        const auto command = world.probe.Bytes(kHkeyClassesRoot, kCommandKeys[key].commandSubkey);
        const std::string expectedCommand = world.StoredCommandLine(kCommandKeys[key].command);
        const bool complete = caption && !caption->empty() && command == expectedCommand;
        return complete ? "done" : "partial";
    }

    bool OutcomeAsAsked(DialogWorld& world) const {
        for (int key = 0; key < 10; ++key) {
            if (KeyState(world, key) != (Wanted(key) ? "done" : "absent")) return false;
        }
        return true;
    }

    // The command key a call works on, 0 to 9, or -1.
    static int KeyOfCall(const std::string& path) {
        for (int key = 9; key >= 0; --key) {
            const std::wstring wide = kCommandKeys[key].key;
            if (path.find(std::string(wide.begin(), wide.end())) != std::string::npos) return key;
        }
        return -1;
    }
};

TEST_P(FaultSweepTest, EveryFailingCallEndsInAnHonestBox) {
    std::uint64_t callsOfAWalk = 0;
    {
        DialogWorld clean;
        Prepare(clean);
        const std::uint64_t before = clean.registry.CallCount();
        clean.fmain.OnClick(GetParam().button == 0 ? ControlId::comInstall0
                                                   : ControlId::comInstall1);
        callsOfAWalk = clean.registry.CallCount() - before;
        ASSERT_TRUE(OutcomeAsAsked(clean));
    }
    for (std::uint64_t failing = 0; failing < callsOfAWalk; ++failing) {
        DialogWorld world;
        Prepare(world);
        const std::uint64_t first = world.registry.CallCount();
        std::optional<RegistryCall> failed;
        world.registry.SetFaultHook([&](const RegistryCall& call) {
            if (call.sequence - first != failing) return kErrorSuccess;
            failed = call;
            return kErrorAccessDenied;
        });

        world.fmain.OnClick(GetParam().button == 0 ? ControlId::comInstall0
                                                   : ControlId::comInstall1);
        world.registry.SetFaultHook(nullptr);

        ASSERT_TRUE(failed.has_value());
        SCOPED_TRACE(::testing::Message() << "call " << failing << " on " << failed->path);
        ASSERT_EQ(world.toolkit.messages.size(), 1u);
        const bool success = world.toolkit.messages[0].icon == MessageIcon::Information;
        const bool asAsked = OutcomeAsAsked(world);
        const bool writeCall = failed->op == RegistryOp::CreateKey ||
                               failed->op == RegistryOp::SetValue ||
                               (failed->op == RegistryOp::CloseKey && !asAsked);
        if (success) {
            EXPECT_TRUE(asAsked);
        } else if (asAsked) {
            // Only a write that the platform did but reported as failed at its close, or a
            // check after the walk whose open failed (a key that cannot be opened counts
            // as still there), may give the failure box over a registry that is as asked.
            EXPECT_TRUE(failed->op == RegistryOp::CloseKey ||
                        failed->op == RegistryOp::OpenKeyAsItself)
                << static_cast<int>(failed->op);
        }
        if (writeCall && !success) {
            const int stoppedAt = KeyOfCall(failed->path);
            ASSERT_GE(stoppedAt, 0);
            for (int key = stoppedAt + 1; key < 10; ++key) EXPECT_EQ(KeyState(world, key), "old");
        }
        EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Registration, FaultSweepTest,
    ::testing::Values(Walk{"Install", 0, {{0, 3}, {2, 2}, {4, 1}}},
                      Walk{"InstallAll", 0, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
                      Walk{"Uninstall", 1, {{1, 3}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tolvex::testing
