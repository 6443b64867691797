#include "app/win32/run_without_window.h"

#include <optional>

#include "app/win32/one_dialog.h"
#include "dialog/silent_run.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/starter_console.h"
#include "platform/win32/win32_platform.h"

namespace tolvex {

int RunWithoutWindow(const CommandSwitches& switches) {
    Win32Platform world;
    // Held until the run ends, so that no dialog and no other run changes the keys meanwhile.
    std::optional<SingleInstance> instance;
    const SilentHost host{[&instance] {
                              instance.emplace(kOneInstanceName);
                              return instance->First();
                          },
                          WriteLineForStarter};
    return static_cast<int>(RunSwitches(world.services, switches, host));
}

}  // namespace tolvex
