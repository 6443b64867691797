// The profile contract: one suite of settings-file behaviours, run against every Profile
// implementation on real files in a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ansi_codec.h"
#include "platform/file_system.h"
#include "platform/profile.h"
#include "tests/support/temp_folder.h"

namespace tolvex {

struct ProfileFactory {
    std::string name;
    std::function<std::unique_ptr<Profile>(FileSystem& files, const AnsiCodec& codec)> make;
};

std::string ProfileFactoryName(const ::testing::TestParamInfo<ProfileFactory>& info);

// What a read leaves in the caller's buffer, as the settings module reads: 256 spaces of
// which the profile is told 128.
struct ProfileRead {
    std::string buffer;
    std::uint32_t count = 0;

    // The text before the first NUL.
    std::string Text() const { return buffer.substr(0, buffer.find('\0')); }
};

class ProfileContract : public ::testing::TestWithParam<ProfileFactory> {
protected:
    static constexpr std::uint32_t kBufferSize = 128;

    ProfileContract();

    // The path of a file of the test's folder as code page 932 bytes.
    std::string Path(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;
    ProfileRead Read(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& defaultValue = {}, std::uint32_t size = kBufferSize);

    testing::TempFolder folder_;
    std::unique_ptr<AnsiCodec> codec_ = MakeSystemAnsiCodec();
    std::unique_ptr<FileSystem> files_ = MakeSystemFileSystem(*codec_);
    std::unique_ptr<Profile> profile_;
};

}  // namespace tolvex
