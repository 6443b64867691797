#include "app/win32/run_without_window.h"

#include <optional>

#include "app/win32/one_dialog.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/starter_console.h"
#include "platform/win32/win32_platform.h"
#include "registration/silent_run.h"

namespace tolvex {
namespace {

class Win32SilentHost final : public SilentHost {
public:
    bool TakeLock() override {
        instance_.emplace(kOneInstanceName);
        return instance_->First();
    }
    bool WriteLine(const std::wstring& line) override { return WriteLineForStarter(line); }

private:
    // Held until the run ends, so that no dialog and no other run changes the keys meanwhile.
    std::optional<SingleInstance> instance_;
};

}  // namespace

int RunWithoutWindow(const CommandSwitches& switches) {
    Win32Platform world;
    Win32SilentHost host;
    return static_cast<int>(RunSwitches(world.services, switches, world.account, host));
}

}  // namespace tolvex
