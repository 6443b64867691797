// The settings file's cost per action, in a fresh process each run, against the
// platform's profile reader on the same file. One run does one of:
//   platform  fifteen GetPrivateProfileStringA calls, the five captions three times;
//   startup   the dialog's start-up: the file read and decoded once, the five captions;
//   install   start-up, then the ｲﾝｽﾄｰﾙ button's check of the five captions to be written;
//   switch    /install: the file read once, the captions of its plan and their check;
//   decode    the file's bytes decoded as the settings module decodes them (not timed:
//             the read);
//   convert   one MultiByteToWideChar of the file's bytes in code page 932, into room for a
//             character a byte (not timed: the read);
//   check     the same with MB_ERR_INVALID_CHARS, which tells bytes that form no character,
//             as the decode must.
// It prints "settings_<what> <milliseconds>" for the run, and the captions it read, so
// that a run that reads nothing shows.
#include <cstdio>
#include <memory>
#include <string>

#include "benchmarks/support/stopwatch.h"
#include "platform/portable/headless_application.h"
#include "platform/portable/headless_toolkit.h"
#include "platform/portable/memory_registry.h"
#include "platform/services.h"
#include "platform/win32/win32_system_info.h"
#include "registration/startup_checks.h"
#include "registration/walk_plan.h"
#include "settings/caption_check.h"
#include "settings/settings_file.h"

#include <windows.h>

namespace tolvex::bench {
namespace {

struct SettingsBenchWorld {
    std::unique_ptr<AnsiCodec> ansi = MakeSystemAnsiCodec();
    std::unique_ptr<FileSystem> files = MakeSystemFileSystem(*ansi);
    std::unique_ptr<NumberParser> numbers = MakeSystemNumberParser();
    MemoryRegistry registry{*ansi};
    Win32SystemInfo system;
    HeadlessApplication app;
    HeadlessToolkit toolkit{app};
    Services services{registry, *files, *ansi, *numbers, system, app, toolkit};
};

std::string FileBytes(const SettingsBenchWorld& world, const std::wstring& path) {
    std::string bytes;
    world.files->ReadAll(world.ansi->ToAnsi(path), bytes);
    return bytes;
}

std::size_t Converted(const std::string& bytes, DWORD flags) {
    std::wstring text(bytes.size(), L'\0');
    const int length = static_cast<int>(bytes.size());
    return static_cast<std::size_t>(
        MultiByteToWideChar(932, flags, bytes.data(), length, text.data(), length));
}

std::string Platform(const std::string& path) {
    std::string captions;
    for (int round = 0; round < 3; ++round) {
        for (int command = 1; command <= 5; ++command) {
            char buffer[256];
            const std::string section = "Menu" + std::to_string(command);
            GetPrivateProfileStringA(section.c_str(), "Title", "", buffer, 128, path.c_str());
            if (round == 0) captions += std::string(buffer) + "|";
        }
    }
    return captions;
}

// The five captions of one reading, and the plan that installs all five for both targets.
CommandWalkPlan ReadAndPlan(const Services& services, const std::wstring& path,
                            SettingsReading& settings, std::string& captions) {
    settings = ReadSettings(services, path);
    CommandChoices choices;
    for (int command = 1; command <= kCommandCount; ++command) {
        const std::wstring caption = CommandCaption(services, settings, command);
        choices[static_cast<std::size_t>(command - 1)] = {true, kBothTargets, caption};
        captions += services.ansi.ToAnsi(caption) + "|";
    }
    return InstallPlan(L"C:\\Program\\", choices);
}

}  // namespace
}  // namespace tolvex::bench

int wmain(int argc, wchar_t** argv) {
    using namespace tolvex;
    using namespace tolvex::bench;
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: tolvex_settings_bench platform|startup|install|switch|decode|convert|"
                     "check FILE\n");
        return 2;
    }
    const std::wstring what = argv[1];
    const std::wstring path = argv[2];
    SettingsBenchWorld world;
    std::string captions;
    bool refused = false;
    const std::string bytes = what == L"decode" || what == L"convert" || what == L"check"
                                  ? FileBytes(world, path)
                                  : std::string();
    const Stopwatch stopwatch;
    if (what == L"decode") {
        captions = std::to_string(DecodeSettingsFile(bytes, world.system).text.size());
    } else if (what == L"convert") {
        captions = std::to_string(Converted(bytes, 0));
    } else if (what == L"check") {
        captions = std::to_string(Converted(bytes, MB_ERR_INVALID_CHARS));
    } else if (what == L"platform") {
        captions = Platform(world.ansi->ToAnsi(path));
    } else {
        SettingsReading settings;
        const CommandWalkPlan plan = ReadAndPlan(world.services, path, settings, captions);
        if (what != L"startup") refused = RefusedPlanCaption(settings, plan).has_value();
    }
    const double elapsed = stopwatch.Milliseconds();
    std::printf("settings_%ls %.3f\ncaptions %s%s\n", what.c_str(), elapsed, captions.c_str(),
                refused ? " (refused)" : "");
    return 0;
}
