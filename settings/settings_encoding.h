// The encoding a settings file was written in, told from its bytes, and its text read in
// it: a UTF-16 or UTF-8 byte-order mark; without one, UTF-16 when the file holds zero
// bytes, else the one reading that holds only characters a caption holds, of UTF-8, the
// system's ANSI code page (in which the program's earlier versions and Notepad's "ANSI"
// wrote it) and code page 932. A plain function of the bytes and the system's code pages,
// for any caller that reads the file by the program's rules.
#pragma once

#include <string>
#include <string_view>

#include "platform/system_info.h"

namespace tolvex {

// The encodings a settings file is read in, as its bytes tell them: JapaneseCodePage is
// code page 932 on a system of another code page.
enum class SettingsEncoding {
    SystemCodePage,
    JapaneseCodePage,
    Utf8,
    Utf8Marked,
    Utf16Le,
    Utf16Be
};

struct SettingsText {
    // The file's characters; where the file cannot be read as written, as read best: '?'
    // for bytes that form no UTF-8, the code page's default character for bytes that form
    // none of it, the system's code page for a file whose encoding cannot be told.
    std::wstring text;
    // False when the text may not be what the file says: bytes that form no character in
    // the encoding of its mark, UTF-8 with a few bytes that form none, no reading that
    // holds only caption characters, or two (say "ﾃｽ" in code page 932, which is "ý" in
    // UTF-8).
    bool asWritten = true;
    // The encoding the text was read in. A file of ASCII alone, which reads alike in each
    // encoding without a mark, counts as UTF-8.
    SettingsEncoding encoding = SettingsEncoding::Utf8;
};

SettingsText DecodeSettingsFile(std::string_view bytes, const SystemInfo& system);

}  // namespace tolvex
