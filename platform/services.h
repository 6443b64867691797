// The platform facilities the modules use, gathered so that WinMain or a test builds
// one world and hands it down.
#pragma once

#include "platform/ansi_codec.h"
#include "platform/application.h"
#include "platform/file_system.h"
#include "platform/number_parser.h"
#include "platform/registry.h"
#include "platform/system_info.h"
#include "platform/toolkit.h"

namespace tolvex {

struct Services {
    Registry& registry;
    FileSystem& files;
    const AnsiCodec& ansi;
    const NumberParser& numbers;
    const SystemInfo& system;
    Application& app;
    Toolkit& toolkit;
};

}  // namespace tolvex
