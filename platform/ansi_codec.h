// Conversion between the program's text and the process's ANSI code page: UTF-8 where the
// program's manifest request for it is granted, else the system's (code page 932 on the
// Japanese systems the dialog is written for).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tolvex {

// Text in the ANSI code page, and whether it still says what the wide text said.
struct AnsiText {
    std::string bytes;
    // False when a character had no place in the code page and became the default
    // character.
    bool lossless = true;
};

class AnsiCodec {
public:
    virtual ~AnsiCodec() = default;

    // Characters the code page cannot hold become the default character '?', never a
    // look-alike (no "best fit"), so that a path never names another file than the text.
    virtual AnsiText ToAnsiText(std::wstring_view text) const = 0;
    // The bytes alone, where a '?' serves as well as the character, as in display text.
    std::string ToAnsi(std::wstring_view text) const { return ToAnsiText(text).bytes; }
    // Bytes that form no character become the platform's default character.
    virtual std::wstring FromAnsi(std::string_view bytes) const = 0;
    // How many of the bytes, from the first, end with a whole character: a lead byte or an
    // unfinished UTF-8 sequence at the end, as a cut buffer may hold, is not counted.
    virtual std::size_t WholeCharactersLength(std::string_view bytes) const = 0;
};

// The length of the text in bytes in the code page.
inline std::int32_t AnsiByteCount(const AnsiCodec& codec, std::wstring_view text) {
    return static_cast<std::int32_t>(codec.ToAnsi(text).size());
}

// The conversion of the system this build runs on.
std::unique_ptr<AnsiCodec> MakeSystemAnsiCodec();

}  // namespace tolvex
