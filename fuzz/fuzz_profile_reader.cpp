// The profile reader on any file content: it never fails, always ends the buffer with a
// NUL within the size it was told, and reports the length it wrote.
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_input.h"
#include "platform/portable/portable_profile.h"

namespace {

// A file system that holds one file, the fuzzer's bytes.
class OneFile final : public tolvex::FileSystem {
public:
    bool PathExists(const std::string&) const override { return true; }
    std::optional<std::uint32_t> ReadAttributes(const std::string&) const override {
        return tolvex::kFileAttributeArchive;
    }
    bool WriteAttributes(const std::string&, std::uint32_t) override { return true; }
    tolvex::ErrorCode ReadAll(const std::string&, std::string& bytes) const override {
        bytes = content;
        return tolvex::kErrorSuccess;
    }
    tolvex::ErrorCode WriteAll(const std::string&, const std::string& bytes) override {
        content = bytes;
        return tolvex::kErrorSuccess;
    }

    std::string content;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    OneFile file;
    tolvex::PortableProfile profile(file);
    const std::string section = input.ConsumeRandomLengthString(40);
    const std::string key = input.ConsumeRandomLengthString(40);
    const std::string fallback = input.ConsumeRandomLengthString(200);
    const auto bufferSize = input.ConsumeIntegralInRange<std::uint32_t>(1, 300);
    file.content = input.ConsumeRemainingBytesAsString();

    std::string buffer(bufferSize + 16, '\x55');
    const std::uint32_t length =
        profile.ReadString(section, key, fallback, buffer.data(), bufferSize, "C:\\x.ini");
    if (length >= bufferSize) std::abort();
    if (buffer[length] != '\0') std::abort();
    if (buffer.find_first_not_of('\x55', bufferSize) != std::string::npos) std::abort();

    const std::string before = file.content;
    if (profile.WriteString(section.empty() ? "S" : section, key.empty() ? "K" : key, "v",
                            "C:\\x.ini")) {
        if (file.content.find('v') == std::string::npos) std::abort();
    }
    return 0;
}
