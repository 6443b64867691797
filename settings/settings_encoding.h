// The encoding a settings file was written in, told from its bytes, and its text read in
// it: a UTF-16 or UTF-8 byte-order mark; without one, UTF-8 when every byte is valid
// UTF-8, else the system's ANSI code page, in which the program's earlier versions and
// Notepad's "ANSI" wrote it.
#pragma once

#include <string>
#include <string_view>

#include "platform/system_info.h"

namespace tolvex {

// The encodings a settings file is read in, as its bytes tell them.
enum class SettingsEncoding { SystemCodePage, Utf8, Utf8Marked, Utf16Le, Utf16Be };

struct SettingsText {
    // The file's characters; where the file cannot be read as written, as read best: '?'
    // for bytes that form no UTF-8, the code page's default character for bytes that form
    // none of it.
    std::wstring text;
    // False when the text may not be what the file says: bytes that form no character in
    // the encoding it is read in, or a file without a mark that reads as UTF-8 and as the
    // system's double-byte code page alike (say "ﾃｽ" in code page 932, which is "ý" in
    // UTF-8), which is then read in the code page.
    bool asWritten = true;
    // The encoding the text was read in. A file of ASCII alone, which reads alike in each
    // encoding without a mark, counts as UTF-8.
    SettingsEncoding encoding = SettingsEncoding::Utf8;
};

SettingsText DecodeSettingsFile(std::string_view bytes, const SystemInfo& system);

}  // namespace tolvex
