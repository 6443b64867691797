// UTF-8 as the ANSI code page (code page 65001, which a program's manifest can ask for),
// converted as Windows converts it: for running the modules under that code page on any
// system.
#pragma once

#include <memory>

#include "platform/ansi_codec.h"

namespace tolvex {

// Every character converts; a lone UTF-16 half becomes U+FFFD and is reported lost, and
// bytes that form no character read as U+FFFD.
std::unique_ptr<AnsiCodec> MakeUtf8AnsiCodec();

}  // namespace tolvex
