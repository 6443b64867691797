// The contract of the UTF-16 profile read: one suite of settings files read as their own
// characters, run against every WideProfile implementation on real files.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ansi_codec.h"
#include "platform/file_system.h"
#include "platform/wide_profile.h"
#include "tests/support/temp_folder.h"

namespace tolvex {

struct WideProfileFactory {
    std::string name;
    std::function<std::unique_ptr<WideProfile>(FileSystem& files, const AnsiCodec& codec)> make;
};

class WideProfileContract : public ::testing::TestWithParam<WideProfileFactory> {
protected:
    WideProfileContract() : profile_(GetParam().make(*files_, *codec_)) {}

    testing::TempFolder folder_;
    std::unique_ptr<AnsiCodec> codec_ = MakeSystemAnsiCodec();
    std::unique_ptr<FileSystem> files_ = MakeSystemFileSystem(*codec_);
    std::unique_ptr<WideProfile> profile_;
};

}  // namespace tolvex
