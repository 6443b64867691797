// The encodings a settings file may have: code page 932, or UTF-8 or UTF-16 behind a
// byte-order mark. The reader and writer work on code page 932 text; a file with a mark
// is converted on reading and written back in its own encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/portable/profile_unicode.h"

namespace tolvex {
class AnsiCodec;
}

namespace tolvex::profile {

enum class Encoding { Ansi, Utf8, Utf16Le, Utf16Be };

struct DecodedFile {
    Encoding encoding = Encoding::Ansi;
    std::string text;  // code page 932
};

struct MarkedText {
    Encoding encoding = Encoding::Utf8;
    CodePoints codes;
};

// The characters of a file with a byte-order mark, in its encoding; no value for a file
// without one.
std::optional<MarkedText> DecodeMarkedFile(std::string_view bytes);
// Without a codec, the characters of a file with a mark that lie outside ASCII read as
// '?'.
DecodedFile DecodeFile(std::string_view bytes, const AnsiCodec* codec);
// The file's bytes for the text, or no value when the encoding needs a codec and there
// is none, so that a file with a mark is never damaged.
std::optional<std::string> EncodeFile(std::string_view text, Encoding encoding,
                                      const AnsiCodec* codec);

}  // namespace tolvex::profile
