// Setting up and reading back registry keys in tests, through the registry interface
// alone, so that the same helpers work on the in-memory store and on the real registry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ansi_codec.h"
#include "platform/registry.h"

namespace tolvex::testing {

class RegistryProbe {
public:
    RegistryProbe(Registry& registry, const AnsiCodec& ansi) : registry_(registry), ansi_(ansi) {}

    // Creates the key and every missing key on its path; throws when it cannot.
    void Create(RootKey root, const std::wstring& path) const;
    // True when the key can be opened for reading.
    bool Exists(RootKey root, const std::wstring& path) const;
    // The raw bytes of a value, or no value when the key or the value is missing.
    std::optional<std::string> Bytes(RootKey root, const std::wstring& path,
                                     const std::wstring& name = L"") const;
    // The value's type, or no value when it is missing.
    std::optional<std::uint32_t> Type(RootKey root, const std::wstring& path,
                                      const std::wstring& name = L"") const;

private:
    Registry& registry_;
    const AnsiCodec& ansi_;
};

}  // namespace tolvex::testing
