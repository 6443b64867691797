// A registry that passes every call on to another one and records what the value
// writes handed over: the type, the size and the byte that follows the data in memory.
// It can also make the size queries of text values report more than a read writes, as
// Windows' ANSI call may report the size of the text in UTF-16.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace tolvex::testing {

// One value write as the caller made it. The key handle is not kept, so writes of the same name
// under two keys cannot be told apart by key.
struct RecordedWrite {
    std::string name;
    std::uint32_t type;
    std::string data;                   // the size bytes passed
    // Shows whether a terminator lay behind the data but outside the counted size: "ab" passed
    // with size 2 from a NUL-terminated buffer gives '\0' here.
    std::optional<char> byteAfterData;  // none when no data was passed
};

class RecordingRegistry final : public Registry {
public:
    explicit RecordingRegistry(Registry& inner) : inner_(inner) {}

    ErrorCode OpenKeyEx(RootKey root, const std::string& subkey, std::uint32_t access,
                        KeyHandle& key) override {
        return inner_.OpenKeyEx(root, subkey, access, key);
    }
    ErrorCode OpenKeyAsItself(RootKey root, const std::string& subkey, std::uint32_t access,
                              KeyHandle& key) override {
        return inner_.OpenKeyAsItself(root, subkey, access, key);
    }
    ErrorCode CreateKeyEx(RootKey root, const std::string& subkey, const std::string& keyClass,
                          std::uint32_t options, std::uint32_t access, KeyHandle& key,
                          std::uint32_t& disposition) override {
        return inner_.CreateKeyEx(root, subkey, keyClass, options, access, key, disposition);
    }
    ErrorCode CloseKey(KeyHandle key) override { return inner_.CloseKey(key); }
    ErrorCode EnumKey(KeyHandle key, std::uint32_t index, char* name,
                      std::uint32_t nameSize) override {
        return inner_.EnumKey(key, index, name, nameSize);
    }
    ErrorCode EnumValue(KeyHandle key, std::uint32_t index, char* name, std::uint32_t& nameLength,
                        std::uint32_t* type, std::uint32_t* dataSize) override {
        return inner_.EnumValue(key, index, name, nameLength, type, dataSize);
    }
    ErrorCode QueryValueEx(KeyHandle key, const std::string& name, std::uint32_t* type,
                           std::uint8_t* data, std::uint32_t* dataSize) override {
        std::uint32_t queried = 0;
        const ErrorCode error =
            inner_.QueryValueEx(key, name, type ? type : &queried, data, dataSize);
        const std::uint32_t got = type ? *type : queried;
        const bool text = got == kRegSz || got == kRegExpandSz || got == kRegMultiSz;
        if (error == kErrorSuccess && data == nullptr && dataSize && text) {
            *dataSize += extraTextSizeBytes;
        }
        return error;
    }
    ErrorCode SetValueEx(KeyHandle key, const std::string& name, std::uint32_t type,
                         const std::uint8_t* data, std::uint32_t dataSize) override {
        const char* bytes = reinterpret_cast<const char*>(data);
        writes.push_back({name, type, data ? std::string(bytes, dataSize) : std::string(),
                          data ? std::optional<char>(bytes[dataSize]) : std::nullopt});
        return inner_.SetValueEx(key, name, type, data, dataSize);
    }
    ErrorCode DeleteKey(KeyHandle key, const std::string& subkey) override {
        return inner_.DeleteKey(key, subkey);
    }
    ErrorCode DeleteOpenedKey(KeyHandle key) override { return inner_.DeleteOpenedKey(key); }
    ErrorCode DeleteValue(KeyHandle key, const std::string& name) override {
        return inner_.DeleteValue(key, name);
    }
    ErrorCode OpenChildAsItself(KeyHandle parent, const std::wstring& name, std::uint32_t access,
                                KeyHandle& key) override {
        return inner_.OpenChildAsItself(parent, name, access, key);
    }
    ErrorCode CreateChildAsItself(KeyHandle parent, const std::wstring& name, std::uint32_t options,
                                  std::uint32_t access, KeyHandle& key,
                                  std::uint32_t& disposition) override {
        return inner_.CreateChildAsItself(parent, name, options, access, key, disposition);
    }
    ErrorCode EnumKeyName(KeyHandle key, std::uint32_t index, std::wstring& name) override {
        return inner_.EnumKeyName(key, index, name);
    }

    std::vector<RecordedWrite> writes;
    // Added to the size that a query without a data buffer reports for a text value.
    std::uint32_t extraTextSizeBytes = 0;

private:
    // Not owned: the inner registry has to outlive this object.
    Registry& inner_;
};

}  // namespace tolvex::testing
