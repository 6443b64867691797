// Turning a fuzzer's bytes into the inputs of the modules.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace tolvex::fuzzing {

// A text of up to maxChars characters, each from two input bytes, so that NUL,
// backslashes, letters and Japanese characters all come up.
std::wstring ConsumeText(FuzzedDataProvider& input, std::size_t maxChars);

}  // namespace tolvex::fuzzing
