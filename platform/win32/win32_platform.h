// The real platform: the Windows registry, file system, code page and dialog
// toolkit, gathered as the modules receive them.
#pragma once

#include <memory>

#include "platform/ansi_codec.h"
#include "platform/file_system.h"
#include "platform/number_parser.h"
#include "platform/services.h"
#include "platform/win32/win32_account.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_system_info.h"
#include "platform/win32/win32_toolkit.h"

namespace tolvex {

struct Win32Platform {
    Win32Platform();
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    Win32Registry registry;
    std::unique_ptr<AnsiCodec> ansi = MakeSystemAnsiCodec();
    std::unique_ptr<FileSystem> files = MakeSystemFileSystem(*ansi);
    std::unique_ptr<NumberParser> numbers = MakeSystemNumberParser();
    Win32SystemInfo system;
    Win32Application app;
    Win32Toolkit toolkit{app};
    Services services;
    Win32Account account;
};

}  // namespace tolvex
