// A whole platform for one test: the in-memory registry, the profile reader over the
// real file system, the headless toolkit and an application whose folder the test
// chooses. Every test builds its own.
#pragma once

#include <memory>
#include <string>

#include "platform/ansi_codec.h"
#include "platform/file_system.h"
#include "platform/number_parser.h"
#include "platform/portable/fixed_system_info.h"
#include "platform/portable/headless_application.h"
#include "platform/portable/headless_toolkit.h"
#include "platform/portable/memory_registry.h"
#include "platform/portable/portable_profile.h"
#include "platform/services.h"

namespace tolvex::testing {

struct World {
    World();

    std::unique_ptr<AnsiCodec> ansi = MakeSystemAnsiCodec();
    std::unique_ptr<FileSystem> files = MakeSystemFileSystem(*ansi);
    std::unique_ptr<NumberParser> numbers = MakeSystemNumberParser();
    MemoryRegistry registry{*ansi};
    PortableProfile profile{*files, *ansi};
    FixedSystemInfo system;
    HeadlessApplication app;
    HeadlessToolkit toolkit{app};
    Services services;
};

}  // namespace tolvex::testing
