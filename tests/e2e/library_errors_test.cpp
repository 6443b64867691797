// Install.exe ends on an error of the C++ library's strings and containers as the library
// alone would make it end, and an allocator's request beyond what there can be stays the
// exception that the library throws. Two probes make each error: one with Install.exe's
// reports of the library's errors, one with the library's own.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/driver/run_program.h"
#include "tests/e2e/driver/staged_folder.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

// What abort() ends a program with, after the terminate handler of Install.exe.
constexpr DWORD kAborted = 3;

struct ErrorCase {
    const char* name;  // the probe's argument
    DWORD exitCode;
};

void PrintTo(const ErrorCase& value, std::ostream* out) { *out << value.name; }

DWORD RunProbe(const wchar_t* probe, const std::string& error) {
    const std::wstring path = TestsDirectory() + L"\\library_errors\\" + probe;
    return RunAndWait(L"\"" + path + L"\" " + std::wstring(error.begin(), error.end()), 60000);
}

class LibraryErrorsTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LibraryErrorsTest, EndAsWithTheLibrarysOwnReports) {
    EXPECT_EQ(RunProbe(L"tolvex_library_errors_probe.exe", GetParam().name), GetParam().exitCode);
    EXPECT_EQ(RunProbe(L"tolvex_library_errors_reference.exe", GetParam().name),
              GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(Errors, LibraryErrorsTest,
                         ::testing::Values(ErrorCase{"past_end", kAborted},
                                           ErrorCase{"too_long", kAborted},
                                           ErrorCase{"null_text", kAborted},
                                           ErrorCase{"beyond_largest", 0},
                                           ErrorCase{"beyond_addresses", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvex::e2e
