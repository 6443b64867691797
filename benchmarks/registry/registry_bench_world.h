// The platform of the registry benchmarks under Wine: the real registry, profile, file
// system and conversions, with the headless toolkit and application in place of the
// dialog's, so that the yields of the listings cost what they cost in a test.
#pragma once

#include <memory>

#include "platform/ansi_codec.h"
#include "platform/file_system.h"
#include "platform/number_parser.h"
#include "platform/portable/headless_application.h"
#include "platform/portable/headless_toolkit.h"
#include "platform/services.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_system_info.h"

namespace tolvex::bench {

struct RegistryBenchWorld {
    std::unique_ptr<AnsiCodec> ansi = MakeSystemAnsiCodec();
    std::unique_ptr<FileSystem> files = MakeSystemFileSystem(*ansi);
    std::unique_ptr<NumberParser> numbers = MakeSystemNumberParser();
    Win32Registry registry;
    Win32SystemInfo system;
    HeadlessApplication app;
    HeadlessToolkit toolkit{app};
    Services services{registry, *files, *ansi, *numbers, system, app, toolkit};
};

}  // namespace tolvex::bench
