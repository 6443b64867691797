// The UTF-16 read of a settings file, of our own, with the semantics of the ANSI reader
// (portable_profile.h) over the file's own characters: a file with a byte-order mark is
// read in its encoding, one without in the code page of the codec, and the value comes
// back whole as wide characters, cut only by the caller's buffer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ansi_codec.h"
#include "platform/file_system.h"
#include "platform/wide_profile.h"

namespace tolvex {

class PortableWideProfile final : public WideProfile {
public:
    PortableWideProfile(FileSystem& files, const AnsiCodec& codec) : files_(files), codec_(codec) {}

    std::uint32_t ReadString(const std::wstring& section, const std::wstring& key,
                             const std::wstring& defaultValue, wchar_t* buffer, std::uint32_t size,
                             const std::wstring& file) override;

private:
    FileSystem& files_;
    const AnsiCodec& codec_;
};

}  // namespace tolvex
