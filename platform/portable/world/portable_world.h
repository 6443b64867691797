// A whole platform made of the portable stand-ins: the in-memory registry, the system's
// file system and code page, the headless toolkit and an application whose
// folder the caller chooses. Tests, fuzz targets and benchmarks each build their own.
#pragma once

#include <memory>

#include "platform/ansi_codec.h"
#include "platform/file_system.h"
#include "platform/number_parser.h"
#include "platform/portable/fixed_account.h"
#include "platform/portable/fixed_system_info.h"
#include "platform/portable/headless_application.h"
#include "platform/portable/headless_toolkit.h"
#include "platform/portable/memory_registry.h"
#include "platform/services.h"

namespace tolvex {

struct PortableWorld {
    PortableWorld();
    // The same stand-ins over another code page's conversion.
    explicit PortableWorld(std::unique_ptr<AnsiCodec> codec);
    PortableWorld(const PortableWorld&) = delete;
    PortableWorld& operator=(const PortableWorld&) = delete;

    // The same platform over another registry, such as the real one.
    Services ServicesWith(Registry& other) const;

    std::unique_ptr<AnsiCodec> ansi = MakeSystemAnsiCodec();
    std::unique_ptr<FileSystem> files = MakeSystemFileSystem(*ansi);
    std::unique_ptr<NumberParser> numbers = MakeSystemNumberParser();
    MemoryRegistry registry{*ansi};
    // The machine's code page, which the process's conversion above may differ from.
    std::unique_ptr<AnsiCodec> systemCodePage = MakeSystemAnsiCodec();
    FixedSystemInfo system{*systemCodePage};
    HeadlessApplication app;
    HeadlessToolkit toolkit{app};
    Services services;
    // The account the program runs as: an administrator, elevated.
    FixedAccount account;
};

}  // namespace tolvex
