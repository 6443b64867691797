// The portable platform that the fuzz targets run the modules on.
#pragma once

#include <memory>

#include "platform/portable/fixed_system_info.h"
#include "platform/portable/headless_application.h"
#include "platform/portable/headless_toolkit.h"
#include "platform/portable/memory_registry.h"
#include "platform/portable/portable_profile.h"
#include "platform/services.h"

namespace tolvex::fuzzing {

// Joins in-memory and fixed parts with the system's own codec, file system and number parser into
// one Services. Members are initialised in the order they are declared, so ansi must precede the
// parts built from it, app must precede toolkit, and services comes last.
struct FuzzPlatform {
    std::unique_ptr<AnsiCodec> ansi = MakeSystemAnsiCodec();
    std::unique_ptr<FileSystem> files = MakeSystemFileSystem(*ansi);
    std::unique_ptr<NumberParser> numbers = MakeSystemNumberParser();
    MemoryRegistry registry{*ansi};
    PortableProfile profile{*files, *ansi};
    FixedSystemInfo system;
    HeadlessApplication app;
    HeadlessToolkit toolkit{app};
    Services services{registry, profile, *files, *ansi, *numbers, system, app, toolkit};
};

}  // namespace tolvex::fuzzing
