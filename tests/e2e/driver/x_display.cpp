/*
 * Turns pointer moves, clicks and key presses into xdotool commands and has a Linux shell run
 * them. Each input function goes through RunOnDisplay, whose result says that the command
 * finished, not that it succeeded.
 */
#include "tests/e2e/driver/x_display.h"

#include <chrono>

#include "tests/e2e/driver/run_program.h"
#include "tests/e2e/driver/wait.h"

namespace tolvex::e2e {
namespace {

std::string Point(POINT screen) {
    return std::to_string(screen.x) + " " + std::to_string(screen.y);
}

std::string BlankSpot(HWND window) {
    // The offset is in client coordinates, while xdotool is given screen coordinates.
    POINT blank{4, 4};
    ClientToScreen(window, &blank);
    return Point(blank);
}

}  // namespace

bool RunOnDisplay(const std::string& command) {
    // Wine cannot wait for a Linux process, so the command leaves a marker when done.
    static int counter = 0;
    const std::string marker = "/tmp/tolvex-e2e-" + std::to_string(GetCurrentProcessId()) + "-" +
                               std::to_string(++counter);
    // Wine shows the Linux root as drive Z:, so "/tmp/x" is looked for as "Z:\tmp\x".
    std::wstring windowsMarker = L"Z:";
    for (const char c : marker) windowsMarker += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    // The semicolon makes the marker appear even after a failed command. The command stands inside
    // double quotes, so it must not contain any itself.
    std::string line = "/bin/sh -c \"" + command + "; : >" + marker + "\"";
    const StartedProgram program(std::wstring(line.begin(), line.end()));
    if (!program.Started()) return false;
    const bool done = WaitFor(
        [&] { return GetFileAttributesW(windowsMarker.c_str()) != INVALID_FILE_ATTRIBUTES; });
    DeleteFileW(windowsMarker.c_str());
    return done;
}

bool PointInto(HWND window) {
    return RunOnDisplay("xdotool mousemove " + BlankSpot(window) + " sleep 0.1");
}

bool PressKeys(HWND window, const std::string& keys) {
    return RunOnDisplay("xdotool mousemove " + BlankSpot(window) + " sleep 0.1 key --delay 60 " +
                        keys + " sleep 0.1");
}

bool ClickAt(POINT screen) {
    return RunOnDisplay("xdotool mousemove " + Point(screen) + " sleep 0.1 click 1");
}

}  // namespace tolvex::e2e
