// A settings-file reader and writer of our own over a FileSystem, with the semantics
// that GetPrivateProfileStringA and WritePrivateProfileStringA show under Wine in code
// page 932:
// - section and key names are trimmed of ASCII blanks and compared without regard to the
//   case of ASCII letters only; a double-byte character is compared whole;
// - values are trimmed, and a value wrapped in a matching pair of quotes comes without
//   them; the same holds for the default, which also loses its trailing spaces
//   (a default of spaces only keeps one);
// - the first of duplicate sections and the first of duplicate keys count; a line
//   without '=' is a key without value, whose read gives the default; ';' starts no
//   comment: such a line is a key like any other;
// - a byte behind a lead byte is its trail, as the code page conversion reads it, even a
//   blank, an '=' or a line end; names and values end at a NUL, as C strings do;
// - lines end at CR LF, LF or CR; a UTF-8 or UTF-16 byte-order mark selects that
//   encoding (converted with the codec when one is given, else ASCII only);
// - a value that does not fit the buffer is cut behind its last whole character; the
//   NUL goes into the buffer's last byte, and a byte left between keeps what it held.
// Where we differ from Wine on purpose or by simplicity:
// - Wine rewrites the whole file in its own layout on a write; we change only the key's
//   line (or add it, and its section), as Windows does;
// - a quoted value whose text fills the buffer exactly loses its last character under
//   Wine; here it comes whole;
// - bytes that form no CP932 character stay as they are; Wine turns each such sequence
//   into U+30FB, so that two different ones match and read back as 0x81 0x45.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_system.h"
#include "platform/profile.h"

namespace tolvex {

class AnsiCodec;

class PortableProfile final : public Profile {
public:
    explicit PortableProfile(FileSystem& files);
    // The codec converts files with a UTF-8 or UTF-16 byte-order mark.
    PortableProfile(FileSystem& files, const AnsiCodec& codec);

    std::uint32_t ReadString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, char* buffer, std::uint32_t size,
                             const std::string& file) override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& file) override;

private:
    FileSystem& files_;
    const AnsiCodec* codec_ = nullptr;
};

}  // namespace tolvex
