// The settings module's reader and writer on any file content: a read never fails and
// gives at most 127 bytes in the code page; a write that fails changes nothing, and one
// that succeeds leaves a file that reads as written, with the value and every other key
// as they were.
#include <algorithm>
#include <cstdlib>
#include <cwctype>

#include "fuzz/fuzz_input.h"
#include "platform/portable/world/portable_world.h"
#include "settings/settings_file.h"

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

// Names that the reader takes as they are: letters and digits only.
bool IsPlainName(const std::wstring& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](wchar_t c) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
    });
}

// Other names than the written ones, as the reader tells names apart.
bool OtherNames(const std::wstring& a, const std::wstring& b) {
    return !std::equal(a.begin(), a.end(), b.begin(), b.end(),
                       [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tolvex::PortableWorld platform;
    OneFile file;
    const tolvex::Services services{
        platform.registry, file,         *platform.ansi,  *platform.numbers,
        platform.system,   platform.app, platform.toolkit};
    FuzzedDataProvider input(data, size);
    const std::wstring section = tolvex::fuzzing::ConsumeText(input, 20);
    const std::wstring key = tolvex::fuzzing::ConsumeText(input, 20);
    const std::wstring fallback = tolvex::fuzzing::ConsumeText(input, 100);
    const std::wstring value = tolvex::fuzzing::ConsumeText(input, 100);
    const std::wstring otherKey = tolvex::fuzzing::ConsumeText(input, 20);
    file.content = input.ConsumeRemainingBytesAsString();

    const std::wstring read = tolvex::GetIniString(services, L"C:\\x.ini", section, key, fallback);
    if (read != tolvex::kMissingKeyMarker && services.ansi.ToAnsi(read).size() > 127) std::abort();

    const std::wstring otherBefore =
        tolvex::GetIniString(services, L"C:\\x.ini", section, otherKey, L"-");
    const std::string before = file.content;
    if (!tolvex::PutIniString(services, L"C:\\x.ini", section, key, value, false)) {
        if (file.content != before) std::abort();
        return 0;
    }
    if (!tolvex::ReadSettings(services, L"C:\\x.ini").AsWritten()) std::abort();
    const bool plain = IsPlainName(section) && IsPlainName(key) && IsPlainName(otherKey);
    if (plain && OtherNames(key, otherKey) &&
        tolvex::GetIniString(services, L"C:\\x.ini", section, otherKey, L"-") != otherBefore) {
        std::abort();
    }
    if (plain && IsPlainName(value) &&
        tolvex::GetIniString(services, L"C:\\x.ini", section, key, L"") != value.substr(0, 127)) {
        std::abort();
    }
    return 0;
}
